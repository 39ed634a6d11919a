// Senseless play. The seed also picks where it starts: a new game, one with money to burn, bare grounds with every
// relic still buried, or the finished park.
#include "playtest/proof/Monkey.h"

#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"

#include <array>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kUsualMinutes = 3;

void SaveFortune(int level) {
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, level);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 5'000'000);
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 5'000);
}

struct Start {
    const char* name;
    void (*save)();
};

constexpr std::array<Start, 4> kStarts{{
    {"new game", [] {}},
    {"finished park",
     [] {
         SaveFinishedPark(GroundPartType::Part3);
         SaveFortune(20);
     }},
    {"rich new game", [] { SaveFortune(1); }},
    {"bare grounds",
     [] {
         SaveCompleteGrounds();
         SaveFortune(8);
     }},
}};

} // namespace

void PlayMonkey(Player& player) {
    const Start& start = kStarts.at(player.GetOptions().seed % kStarts.size());
    player.notes["seed"] = player.GetOptions().seed;
    player.notes["start"] = start.name;
    Monkey monkey(player);
    monkey.Launch(start.save);
    monkey.Play(player.GetOptions().minutes.value_or(kUsualMinutes) * 60);
    player.notes["level"] = Park().levelManager->Level();
    player.notes["coins"] = Park().coinManage->CurrentCoin();
}

} // namespace Playtest
