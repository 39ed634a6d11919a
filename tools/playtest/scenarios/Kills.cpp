// "spend" pays for ground after ground and prints its books in every frame. "kills" runs that as a process of its own,
// kills it at a random instant, and checks what the next launch finds against the last lines that it printed.
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "playtest/Player.h"
#include "playtest/proof/ChildProcess.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

namespace Playtest {

using namespace TWGame;
namespace fs = std::filesystem;

namespace {

constexpr int kUsualKills = 6;
constexpr std::int64_t kFortune = 1'000'000'000'000;
constexpr int kBeyondLevels = 1000; // so that no reward adds to the fortune
constexpr double kSpendingSeconds = 3600;
constexpr double kSaveEverySeconds = 20;
constexpr double kMostLostSeconds = kSaveEverySeconds + 2 * Launch::Game::kFrameSeconds;

struct Entry {
    double seconds = 0;
    std::int64_t paid = 0;
};

/// Into every board: the spender pays for grounds, and a building's board may reach where it stands.
std::int64_t PaidIntoBoards() {
    std::int64_t paid = 0;
    for (const auto& [id, ground] : Park().groundManager->GroundItemModels())
        paid +=
            ground.UnlockPrice - ground.RemainingUnlockPrice() + ground.UpgradeL2Price - ground.RemainingUpgradePrice();
    for (const auto& [id, building] : Park().constructionManager->ConstructionItemModels())
        paid += building.ConsumedCoin();
    return paid;
}

void SaveFortune() {
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, kFortune);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, kBeyondLevels);
}

// Put there, because a walk would pick up coins on the way.
void StandOnTheNextBoard() {
    const GroundItemModel* ground = Park().groundManager->LeastCostLockingGroundItemModel();
    if (!ground)
        return;
    const Side source = SideNamed(ground->SourceTriggerDirection).value();
    GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(ground->RelationModel[source]);
    if (view && !view->IsAnimating())
        Park().PlayerObject()->SetPosition(view->PriceBoardForSide(Opposite(source)).Position());
}

/// Kills a spender, by turns while it launches, at any time, and as it is about to save. Gives what it printed.
std::vector<Entry> RunAndKill(Player& player, const fs::path& folder, int turn, Random& random) {
    struct Aim {
        double afterGameSeconds;
        int withinMicroseconds;
    };
    const Aim aims[] = {{random.Range(1.0f, 50.0f), 2'000}, {kSaveEverySeconds - 0.05, 4'000}, {0, 300'000}};
    const Aim& aim = aims[turn % std::size(aims)];

    ChildProcess spender({ChildProcess::Sibling("tarnwick-playtest"), "spend", "--data-dir", folder});
    std::vector<Entry> books;
    const auto readEntry = [&] {
        Entry entry;
        const bool isRead =
            !(std::istringstream(spender.ReadLine().value_or("")) >> entry.seconds >> entry.paid).fail();
        if (isRead)
            books.push_back(entry);
        return isRead;
    };
    while ((books.empty() ? 0 : books.back().seconds) < aim.afterGameSeconds)
        player.Expect(readEntry(), "the game to start and to keep running");
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, aim.withinMicroseconds)));
    spender.Signal(SIGKILL);
    player.Expect(spender.Wait() == -SIGKILL, "the game to run until it is killed");
    while (readEntry()) {
    }
    return books;
}

/// What must have reached the disk by the last entry.
std::int64_t LeastKept(const std::vector<Entry>& books) {
    std::int64_t kept = 0;
    for (const Entry& entry : books) {
        if (entry.seconds <= books.back().seconds - kMostLostSeconds)
            kept = entry.paid;
    }
    return kept;
}

/// On a copy, so that the next spender meets the files as the kill left them.
void LaunchACopy(Player& player, const fs::path& folder, const fs::path& copy) {
    fs::remove_all(copy);
    fs::copy(folder, copy);
    player.Launch();
}

void BeginNewGame(const fs::path& folder) {
    fs::remove_all(folder);
    Player({.dataFolder = folder}).Launch(SaveFortune);
}

} // namespace

void PlaySpend(Player& player) {
    player.Launch();
    player.Await(
        [] {
            std::cout << Time::Now() << ' ' << PaidIntoBoards() << std::endl;
            StandOnTheNextBoard();
            return false;
        },
        kSpendingSeconds);
}

void PlayKills(Player& player) {
    const fs::path killed = player.GetOptions().dataFolder / "killed";
    const fs::path copy = player.GetOptions().dataFolder / "copy";
    const int kills = player.GetOptions().kills.value_or(kUsualKills);
    Random random(player.GetOptions().seed);
    std::int64_t kept = 0;
    int lostPayments = 0;

    BeginNewGame(killed);
    for (int turn = 0; turn < kills; ++turn) {
        const std::vector<Entry> books = RunAndKill(player, killed, turn, random);
        Player next({.dataFolder = copy});
        LaunchACopy(next, killed, copy);
        const std::int64_t paid = PaidIntoBoards();
        next.Expect(Park().coinManage->CurrentCoin() + paid == kFortune, "the balance and what was paid to add up");
        next.Expect(paid >= std::max(kept, LeastKept(books)), "no more than 20 seconds to be lost");
        kept = paid;
        lostPayments += !books.empty() && paid < books.back().paid;

        if (!Park().groundManager->LeastCostLockingGroundItemModel()) {
            next.Quit();
            BeginNewGame(killed);
            kept = 0;
        }
    }
    player.notes["kills"] = kills;
    player.notes["kills_with_payments_unsaved"] = lostPayments;
}

} // namespace Playtest
