/*
 * Runs particle effects in a stepped scene and checks how many particles live, when playback ends
 * and where the drawn vertices land. Each test adds effects with its own settings, lets time pass,
 * then reads the counts or a DrawList, so the expected numbers depend on the run times.
 */
#include "engine/anim/ParticleEffect.h"

#include "engine/core/Bounds.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ParticleEffectTest : public EngineTest {
protected:
    Object& object = Object::Create("Effect");
};

TEST_F(ParticleEffectTest, ABurstPlaysOnceWithTheEffectsBelowIt) {
    auto& effect = object.Add<ParticleEffect>(ParticleSettings{.burst = 5, .duration = 0.1f});
    auto& layer = object.AddChild("Layer").Add<ParticleEffect>(ParticleSettings{.burst = 3});
    Step();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    Run(0.5);
    EXPECT_EQ(effect.ParticleCount(), 5U);
    EXPECT_EQ(layer.ParticleCount(), 3U);
    Run(0.6);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopFollowsItsObjectAndEmitsByTimeAndDistance) {
    auto& effect = object.Add<ParticleEffect>(ParticleSettings{
        .rate = 10, .rateOverDistance = 2, .loops = true, .playsWhenEnabled = true, .lifetime = {9, 9}});
    Run(1.5);
    object.SetPosition({3, 0, 0});
    Run(0.05);
    // Ten a second over 1.55 s gives 15, and two for each of the 3 units moved gives 6. The
    // lifetime of 9 s keeps them all alive.
    EXPECT_EQ(effect.ParticleCount(), 21U);
    effect.Stop();
    Run(1);
    EXPECT_EQ(effect.ParticleCount(), 21U);
    object.SetActive(false).SetPosition({90, 0, 0}).SetActive(true);
    Run(0.1);
    // The jump of 87 units while inactive must not count as distance, or some 174 more would
    // appear.
    EXPECT_EQ(effect.ParticleCount(), 1U);
}

TEST_F(ParticleEffectTest, ParticlesStayBehindUnlessTheyFollowTheEmitter) {
    for (const bool follows : {false, true}) {
        Object& emitter = object.AddChild("Emitter").SetLocalScale(2);
        auto& effect = emitter.Add<ParticleEffect>(ParticleSettings{
            .burst = 1, .followsEmitter = follows, .speed = {3, 3}, .direction = {0, -1, 0}, .spread = 0});
        effect.Play();
        Step();
        emitter.SetPosition({10, 0, 0});
        Run(0.5);
        DrawList list;
        effect.Draw(list);
        Bounds drawn;
        for (const auto& vertex : list.Vertices()) {
            drawn.Include(vertex.position);
        }
        // Speed 3 for 0.5 s is 1.5, and the emitter's scale doubles it to 3.
        EXPECT_NEAR(glm::distance(drawn.Center(), Vec3(follows ? 10 : 0, -3, 0)), 0, 1e-3f);
        EXPECT_NEAR(drawn.Size().x, 1, 1e-3f);
    }
}

} // namespace
