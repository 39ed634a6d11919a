/*
 * Sets up a park for a test and then plays it. The table and save helpers write what the game
 * reads as it starts, so they come before the park is entered; the rest reach through Park() and
 * need a running game. Those that move the avatar, a finger or the camera also run frames, so that
 * the effect is there when they return.
 */
#include "support/ParkTest.h"

#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "playtest/PreparedPark.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"
#include "world/scene/GroundObjManager.h"

using namespace TWGame;

void ParkTest::PatchTable(const std::string& path, std::string_view patch) {
    Json table = Json::parse(Service<Assets>().Text(path));
    // A merge patch joins objects key by key; a null removes its key, and an array replaces the
    // old one whole.
    table.merge_patch(Json::parse(patch));
    Service<Assets>().SetText(path, table.dump());
}

void ParkTest::SaveLedger(std::int64_t coins, int level) {
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, coins);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, level);
}

void ParkTest::SaveGrounds(std::initializer_list<const char*> ids) {
    const auto catalogue = GroundManagerHelper::ObtainGroundItemModels();
    // Starts from SavedPoint(), so grounds that it already holds are written back along with the
    // new ones.
    auto progress = GroundManagerHelper::SavedPoint();
    for (const char* id : ids)
        progress[id].level = catalogue.at(id).MaxLevel;
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
}

void ParkTest::SaveBuildings(std::initializer_list<const char*> ids) {
    Playtest::SaveBuildings(ids);
}

GroundItemModel& ParkTest::Ground(std::string_view id) {
    return Park().groundManager->GroundItemModels().at(id);
}

ConstructionItemModel& ParkTest::Building(std::string_view id) {
    return Park().constructionManager->ConstructionItemModels().at(id);
}

Object& ParkTest::ViewPart(std::string_view id, std::string_view path) {
    if (const GroundItemPresenter* ground = Park().groundObjManage->GroundItemPresenterForGID(id))
        return ground->GetObject().Child(path);
    return Ref(Park().constructionManager->ObjManager->ConsTransformForConstructionID(id))->Child(path);
}

std::int64_t ParkTest::Coins() {
    return Park().coinManage->CurrentCoin();
}

void ParkTest::StandAt(Vec3 place) {
    Park().PlayerObject()->SetPosition(place);
    Step(3);
}

bool ParkTest::DragFromWalksHer(Vec2 finger) {
    Input& input = Service<Input>();
    const Vec3 stood = Park().PlayerObject()->Position();
    input.Press(0, finger);
    Step(2);
    // Sixty pixels is well past the ten that AvatarTest allows without a step, and 0.3 seconds at
    // its speed of 9 is about 2.7 units.
    input.Move(0, finger + Vec2(60, 0));
    Run(0.3);
    input.Release(0);
    Step(2);
    return glm::distance(Park().PlayerObject()->Position(), stood) > 0.5f;
}

void ParkTest::ShowAt(Vec3 place, Vec2 pixel) {
    const Camera& camera = *Camera::Main();
    Object& view = camera.GetObject();
    // The screen is nearly flat over so small a patch of ground.
    const auto shown = [&](Vec3 at) {
        // Measuring really moves the camera, which stays at the last position tried.
        view.SetLocalPosition(at);
        return Vec2(camera.WorldToScreen(place));
    };
    Vec3 at = view.LocalPosition();
    for (int step = 0; step < 8; ++step) {
        const Vec2 here = shown(at);
        const Vec2 perX = shown(at + kRight) - here;
        const Vec2 perZ = shown(at + kForward) - here;
        // A Newton step: if a unit along x shifts the place by (-10, 0) pixels, a unit along z by
        // (0, -8), and it must go 50 pixels right, the camera moves -5 along x.
        const Vec2 solved = glm::inverse(glm::mat2(perX, perZ)) * (pixel - here);
        at += kRight * solved.x + kForward * solved.y;
    }
    // The last probe left the camera one unit forward of the old guess.
    shown(at);
    Step(3);
}

Rect ParkTest::HudPart(std::string_view path) {
    return Widget::Of(Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Child(path)).ScreenRect();
}

const int& ParkTest::CountPosts(Notification name) {
    Bus().AddObserver(*this, name, [this, name] { ++posts_[name]; });
    // Later insertions leave references into a map valid, so the caller can keep this one and
    // watch it rise.
    return posts_[name];
}
