#include "playtest/scenarios/offers/Steps.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/audio/SettingManager.h"
#include "app/helpers/CameraHelper.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/render/Camera.h"
#include "visitors/avatar/CharacterManager.h"
#include "world/constructions/ConstructionManager.h"

namespace Playtest::Offers {

using namespace TWGame;

namespace {

constexpr double kAdLoadSeconds = 1.5;
constexpr int kMostInterruptions = 5;
/// Where the player waits before it walks onto a board, and after: clear of where the board pays, which reaches more
/// than 4.5 from its middle for the avatar's body. The next board of a ride stands where the last one stood.
constexpr float kClearOfBoard = 8;
/// How far a board's paying volume reaches from its middle, for the avatar's feet: to the east and west, to the north,
/// and to the south, where the avatar's hat is drawn over the board.
constexpr float kReachAside = 3.3f;
constexpr float kReachNorth = 2.6f;
constexpr float kReachSouth = 7.4f;
constexpr double kStepSeconds = 0.25;

} // namespace

std::int64_t Coins() {
    return Park().coinManage->CurrentCoin();
}

std::int64_t Diamonds() {
    return Park().diamondManager->Diamond();
}

void Show(Player& player, std::string_view name, double afterSeconds) {
    player.Wait(afterSeconds);
    player.Shot(name);
}

void Film(Player& player, std::string_view name, int shots, double interval) {
    for (int shot = 0; shot < shots; ++shot)
        Show(player, name, interval);
}

void TakeOffer(Player& player, const std::function<void()>& press, const Player::Condition& isGranted,
               const std::function<void()>& reopen) {
    player.Wait(kAdLoadSeconds);
    press();
    player.Expect(!SettingManager::Instance().IsSoundEffectOpen(), "an ad to silence the park");
    player.Press("CloseAd");
    player.Wait(kAdLoadSeconds);
    player.Expect(!isGranted(), "nothing for an ad that was broken off");
    if (reopen)
        reopen();
    press();
    player.WaitUntil("the grant", isGranted, kAdSeconds);
}

void TakeOffer(Player& player, std::string_view button, const Player::Condition& isGranted,
               const std::function<void()>& reopen) {
    TakeOffer(player, [&] { player.Press(button); }, isGranted, reopen);
}

void ClearTheScreen(Player& player) {
    player.WaitUntil("the park to take touches", [&] {
        player.Wait(0.5);
        return !player.CloseTopDialog() && Park().characterManager->IsTouchActive() && player.CanPress("Settings");
    });
}

void GoTo(Player& player, Vec3 point) {
    for (int tries = 0; tries < kMostInterruptions; ++tries) {
        player.WalkTo(point);
        if (Park().characterManager->IsTouchActive())
            return;
        ClearTheScreen(player);
    }
    player.Expect(false, "to get there in the end");
}

void GoToDoorstep(Player& player, std::string_view constructionID) {
    ConstructionManager& buildings = *Park().constructionManager;
    GoTo(player, Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(constructionID)))->Position());
}

void Build(Player& player, std::string_view constructionID) {
    ConstructionManager& buildings = *Park().constructionManager;
    const auto isPaid = [&] { return buildings.ItemModel(constructionID)->IsUnlocked(); };
    const Vec3 board = Ref(buildings.PriceBoardObjectForItemModel(buildings.ItemModel(constructionID)))->Position();
    player.WalkTo(board, kClearOfBoard);
    // The next board of a ride takes nothing from an avatar that stood in its reach when it came: the player waits out
    // of it.
    for (int step = 0; step < 4; ++step) {
        const Vec3 off = player.Position() - board;
        if (std::abs(off.x) > kReachAside || off.z > kReachNorth || off.z < -kReachSouth)
            break;
        const Vec2 away(off.x, off.z);
        player.Push(glm::length(away) > 0.1f ? glm::normalize(away) : Vec2(0, -1), kStepSeconds);
    }
    const Vec3 outside = player.Position();
    for (int tries = 0; tries < kMostInterruptions && !isPaid(); ++tries) {
        ClearTheScreen(player);
        player.WalkTo(board, 0.5f, isPaid);
        player.Await(isPaid, 20);
    }
    player.Expect(isPaid(), fmt::format("{} to be paid for", constructionID));
    player.WalkTo(outside);
    Show(player, "built", 2.5);
}

void ExpectBackInThePark(Player& player) {
    player.Wait(0.6);
    player.Expect(Park().characterManager->IsTouchActive(), "the park to take touches");
    const SettingManager& settings = SettingManager::Instance();
    player.Expect(settings.IsSoundEffectOpen() && settings.IsMusicOpen(), "the sound to be on");
    player.Expect(player.CanPress("Settings"), "the HUD");
    const Camera& camera = *Camera::Main();
    player.Expect(glm::distance(camera.GetObject().LocalPosition(), CameraHelper::kUsualOffset) < 0.01f,
                  "the camera behind the avatar");
    player.Expect((camera.cullingMask & Layers::kPeopleMask) == Layers::kPeopleMask, "the people to be seen");
}

} // namespace Playtest::Offers
