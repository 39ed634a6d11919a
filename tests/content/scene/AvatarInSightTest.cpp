#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "content/facilities/CardPlacement.h"
#include "economy/collection/CountTip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SightLines.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"

#include <algorithm>
#include <optional>

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
// South of the first nest's doorstep, where the heads of the gate's long-necked statues are drawn over the avatar's
// side, and on the doorstep, where nothing of the gate is.
constexpr Vec3 kUnderTheTealHead{2.5f, 0, -5.5f};
constexpr Vec3 kUnderTheOrangeHead{-2.5f, 0, -6};

class AvatarInSightTest : public NestTest {
protected:
    static Vec3 Doorstep() { return Playtest::NestDoorstep(kNest); }

    /// Lets the main camera fade what is in the way of what it keeps in sight, as it does when it draws, for a while.
    void Look(SightLines& sightLines, double seconds) {
        const Camera& camera = *Camera::Main();
        const Vec3 eye = camera.GetObject().Position();
        const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                        .eye = eye};
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
            sightLines.Apply(visuals, eye, camera.keepInSight, looked_ += 0.05);
        }
    }

    static bool IsFaded(const Object& object) {
        const auto& opacities = object.Require<MeshRenderer>().opacities;
        return std::ranges::any_of(opacities, [](float opacity) { return opacity < 1; });
    }

    static Rect AvatarOnScreen() {
        std::optional<Rect> figure;
        for (const Content::Sight* sight : Park().PlayerObject()->GetAllInChildren<Content::Sight>()) {
            if (const auto rect = sight->OnScreen(*Camera::Main()))
                figure = rect;
        }
        return figure.value();
    }

private:
    double looked_ = 0;
};

TEST_F(AvatarInSightTest, TheGatesStatueHeadsFadeWhereTheyAreDrawnOverTheAvatarsSide) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        SaveBuildings({kGate});
    });
    const Object& statues = ViewPart(kGate, "BuildingContainer/gate_1/Arch");
    SightLines sightLines;
    for (const Vec3& near : {kUnderTheTealHead, kUnderTheOrangeHead}) {
        StandAt(Doorstep() + near);
        Look(sightLines, 0.5);
        EXPECT_TRUE(IsFaded(statues)) << near.x;
    }
    StandAt(Doorstep());
    Look(sightLines, 0.5);
    EXPECT_FALSE(IsFaded(statues));
}

TEST_F(AvatarInSightTest, TheCoinsCollectedAtANestsDoorstepRiseClearOfTheAvatar) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        Table<NestModel::StorageModel> stores;
        stores[kNest] = {.StoredCoin = 480, .NestGroundCompleteCount = 2, .SettledDinoType = 1};
        Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
    });
    StandAt(Doorstep());
    int shown = 0;
    ASSERT_TRUE(RunUntil([&] {
        for (const CountTip* tip : Service<World>().FindAll<CountTip>()) {
            Object& toast = tip->countTipGO->GetObject();
            if (!toast.IsActive() || tip->countTipGO->alpha < 0.5f)
                continue;
            ++shown;
            const Rect drawn = Content::DrawnOnScreen(*Camera::Main(), toast).value();
            EXPECT_TRUE(drawn.Intersection(AvatarOnScreen()).IsEmpty()) << toast.Path();
            for (const Content::SightOnScreen& tag : Content::SightsOnScreen(*Camera::Main(), true))
                EXPECT_TRUE(drawn.Intersection(tag.rect).IsEmpty()) << toast.Path();
        }
        return Store().StoredCoin == 0 && shown > 0 &&
               std::ranges::none_of(Service<World>().FindAll<CountTip>(),
                                    [](const CountTip* tip) { return tip->countTipGO->GetObject().IsActive(); });
    }));
}

} // namespace
