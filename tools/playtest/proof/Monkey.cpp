/*
 * Drives the game with weighted random acts and checks its balances and the avatar's height after
 * each one. Play works in rounds: acts for up to 40 played seconds, then everything is closed
 * while the faults still hold, and only then are the ads and the server mended. Every choice made
 * here is drawn from random_, so adding, removing or reordering a draw changes all that follows
 * for the same seed.
 */
#include "playtest/proof/Monkey.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "content/island/GroundPlan.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "platform/Services.h"
#include "platform/local/LocalAdmobKit.h"
#include "platform/local/LocalMopubKit.h"
#include "playtest/Player.h"
#include "playtest/proof/Calm.h"
#include "playtest/proof/Errands.h"
#include "playtest/proof/FlakyServer.h"

#include <array>
#include <chrono>

namespace Playtest {

using namespace TWGame;
using namespace std::chrono_literals;

namespace {

using AdFault = Platform::LocalAdNetwork::Fault;

constexpr double kSecondsBetweenChecks = 40;
constexpr double kErrandSeconds = 8;
constexpr float kHudShare = 0.2f;
constexpr float kSilentCloseShare = 0.1f;
constexpr int kSpareFinger = 2;
constexpr float kLowestFooting = Content::Island::kWalkHeight - 1;
constexpr std::array<std::chrono::seconds, 9> kClockJumps{1s, 40s, 10min, 3h, 24h * 400, -1s, -40s, -3h, -24h * 400};
// None fills three of the six entries, so that working ads stay common.
constexpr std::array kAdFaults{AdFault::None,        AdFault::None,         AdFault::None,
                               AdFault::FailsToLoad, AdFault::NeverAnswers, AdFault::FailsToPlay};

// The cast to a reference throws std::bad_cast when the platform runs any other kit.
Platform::LocalAdNetwork& Admob() {
    return dynamic_cast<Platform::LocalAdmobKit&>(*Platform::Current().admob).network;
}

Platform::LocalMopubKit& Mopub() {
    return dynamic_cast<Platform::LocalMopubKit&>(*Platform::Current().mopub);
}

} // namespace

// The monkey's generator is seeded with the first bits of another one made from the seed, so its
// draws don't repeat that sequence from the start.
Monkey::Monkey(Player& player) : player_(player), random_(Random(player.GetOptions().seed).Bits()) {}

void Monkey::Launch(const std::function<void()>& prepare) {
    // The flag is cleared without a release, as the finger belonged to the game before this
    // launch.
    isSpareFingerDown_ = false;
    // Only the very first launch needs the server.
    const FlakyServer::Fault fault = server_ ? server_->fault : FlakyServer::Fault::None;
    // Each launch installs a new server, so the old one's fault is read beforehand and carried
    // over. The server is in place before prepare runs.
    player_.Launch([&] {
        server_ = &FlakyServer::Install();
        server_->fault = fault;
        if (prepare)
            prepare();
    });
}

// Playing for 100 seconds checks the park at about 40, 80 and 100; an act that is under way at the
// mark is finished first.
void Monkey::Play(double seconds) {
    for (const double end = player_.SecondsPlayed() + seconds; player_.SecondsPlayed() < end;) {
        const double nextCheck = std::min(end, player_.SecondsPlayed() + kSecondsBetweenChecks);
        while (player_.SecondsPlayed() < nextCheck) {
            Act();
            ExpectSoundPark();
        }
        // The second call of the toggle lifts the finger, so that the park isn't judged with a
        // touch still held.
        if (isSpareFingerDown_)
            MoveASpareFinger();
        CloseEverything(player_);
        MendTheWorld();
    }
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {160, &Monkey::PressAButton},  {20, &Monkey::DoubleTapAButton}, {40, &Monkey::TapAnywhere},
        {30, &Monkey::DragAnywhere},   {16, &Monkey::MoveASpareFinger}, {20, &Monkey::Stagger},
        {90, &Monkey::Walk},           {30, &Monkey::Linger},           {6, &Monkey::Hitch},
        {10, &Monkey::LeaveAndReturn}, {8, &Monkey::SetTheClock},       {1, &Monkey::Relaunch},
        {6, &Monkey::SpoilTheAds},     {4, &Monkey::SpoilTheServer},
    };
    // The weights add up to 441. A draw of 170 becomes 10 after PressAButton's 160 and -10 after
    // DoubleTapAButton's 20, so the double tap is chosen.
    int total = 0;
    for (const Habit& habit : kHabits)
        total += habit.weight;
    int draw = random_.Range(0, total);
    for (const Habit& habit : kHabits) {
        draw -= habit.weight;
        if (draw < 0)
            return (this->*habit.act)();
    }
}

void Monkey::ExpectSoundPark() const {
    player_.Expect(Park().coinManage->CurrentCoin() >= 0, "no debt of coins");
    player_.Expect(Park().diamondManager->Diamond() >= 0, "no debt of diamonds");
    player_.Expect(player_.Position().y > kLowestFooting, "the avatar to stay out of the sea");
}

// Only the faults are undone; clock jumps stay in force.
void Monkey::MendTheWorld() const {
    Admob().fault = AdFault::None;
    Mopub().network.fault = AdFault::None;
    server_->fault = FlakyServer::Fault::None;
}

void Monkey::PressAButton() {
    if (const auto position = AnyButton())
        player_.Tap(*position);
    player_.Wait(random_.Range(0.0f, 0.4f));
}

void Monkey::DoubleTapAButton() {
    if (const auto position = AnyButton()) {
        // Both taps are made without a wait between them, to catch a button that acts twice. They
        // use finger 3, as finger 2 may be down already.
        for (int tap = 0; tap < 2; ++tap) {
            Service<Input>().Press(kSpareFinger + 1, *position);
            Service<Input>().Release(kSpareFinger + 1);
        }
    }
    player_.Wait(0.1);
}

void Monkey::TapAnywhere() {
    player_.Tap(AnyPixel());
}

void Monkey::DragAnywhere() {
    // The two points are drawn in separate statements, because the order in which arguments are
    // evaluated isn't fixed and the seed must give the same drag.
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    player_.Drag(from, to, random_.Range(0.05f, 0.8f));
}

// It stays down through whatever comes next.
void Monkey::MoveASpareFinger() {
    Input& input = Service<Input>();
    isSpareFingerDown_ = !isSpareFingerDown_;
    if (isSpareFingerDown_)
        input.Press(kSpareFinger, AnyPixel());
    // The move happens on the way down and on the way up, so the finger is released at another
    // pixel than the one it pressed.
    input.Move(kSpareFinger, AnyPixel());
    if (!isSpareFingerDown_)
        input.Release(kSpareFinger);
    player_.Wait(0.05);
}

void Monkey::Stagger() {
    const Vec2 middle = Service<Screen>().Size() / 2.0f;
    const Vec2 to = AnyPixel();
    player_.Drag(middle, to, random_.Range(0.5f, 3.0f));
}

void Monkey::Walk() {
    if (isSpareFingerDown_)
        MoveASpareFinger();
    // Or it would spend its whole life in dialogs.
    if (!ParkTakesTouches())
        CloseEverything(player_);
    RunAnErrand(player_, random_, kErrandSeconds);
    // The pause is given a condition too, so that a dialog opened by the errand can end it early.
    player_.Await([] { return !ParkTakesTouches(); }, random_.Range(0.0f, 4.0f));
}

void Monkey::Linger() {
    player_.Wait(random_.Range(0.2f, 3.5f));
}

void Monkey::Hitch() {
    player_.Idle(1);
}

void Monkey::LeaveAndReturn() {
    player_.GoToBackground(random_.Pick(kClockJumps));
}

void Monkey::SetTheClock() {
    dynamic_cast<SimulatedWallClock&>(Service<WallClock>()).Jump(random_.Pick(kClockJumps));
}

void Monkey::Relaunch() {
    // The clock jumps first, so the new launch meets a time that differs from the one last played.
    SetTheClock();
    Launch();
}

void Monkey::SpoilTheAds() {
    Admob().fault = random_.Pick(kAdFaults);
    // Only MoPub's loader has a time limit for an ad that never reports its close.
    Mopub().network.fault = random_.Value() < kSilentCloseShare ? AdFault::NeverCloses : random_.Pick(kAdFaults);
    // Ads are expired only when a fault was drawn for this network.
    if (Mopub().network.fault != AdFault::None)
        Mopub().ExpireAds();
}

void Monkey::SpoilTheServer() {
    // Count is the bound of the draw, so a fault added before it is included without a change
    // here.
    server_->fault = static_cast<FlakyServer::Fault>(random_.Range(0, static_cast<int>(FlakyServer::Fault::Count)));
}

// The HUD is always there, and would get nearly every press.
std::optional<Vec2> Monkey::AnyButton() {
    auto targets = Service<Pointer>().PressableButtons();
    // About four times in five the buttons under the main UI's path are removed. If nothing is
    // left the result is empty, and the callers skip their tap.
    if (random_.Value() > kHudShare) {
        const std::string hud = Dialogs().MainUI().Path();
        std::erase_if(targets, [&](const auto& target) { return target.button->GetObject().Path().starts_with(hud); });
    }
    return targets.empty() ? std::nullopt : std::optional(random_.Pick(targets).position);
}

Vec2 Monkey::AnyPixel() {
    // Braces evaluate from left to right, so x is drawn before y on every compiler.
    return Service<Screen>().Size() * Vec2{random_.Value(), random_.Value()};
}

} // namespace Playtest
