#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <string>

namespace Engine {
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class CollectionAnimationPresenter;

/// A dig site. Three unbroken seconds of standing at it open it: a fossil is held up and flies to the backpack, and an
/// egg starts the game of cracking it.
class RelicPresenter : public Component {
public:
    enum class RelicType { Fossil, Egg };
    static constexpr std::int64_t DIG_DURATION = 3000; ///< milliseconds

    std::string relicID;
    RelicType type = RelicType::Fossil;
    std::string fossilID;
    std::string dinoID;

    Ref<Object> RelicObj; ///< all that is seen of a closed relic
    Ref<Object> mound;    ///< the part of that which shakes under the shovel
    Ref<ImageView> progress;
    Ref<ParticleEffect> digParticle;
    Ref<ParticleEffect> disappearParticle;
    Ref<Object> showcase; ///< where a fossil is held up; hidden until then
    Ref<CollectionAnimationPresenter> collection;

    void PlayerEnter();
    void PlayerExit();
    /// Closes the relic again, for an egg that was left unbroken.
    void ReNew();

private:
    void Awake() override;
    bool IsOpened() const;
    void DigTick();
    void Jolt() const;
    void StopDigging();
    void FillRing(float amount, float seconds);
    void DigDone();
    void ShowFossil();
    void FlyFossil(const std::string& modelKey);
    void StartEggGame();

    std::int64_t digStarTs_ = 0; ///< Unix milliseconds
    Timer digging_;
    Timer jolting_;
    Timer hiding_;
    Tween filling_;
};

} // namespace TWGame
