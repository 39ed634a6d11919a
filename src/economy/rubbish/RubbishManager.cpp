/*
 * Checks once a second whether the next piece of litter is due, and drops it where a randomly
 * picked visitor stands. The time of the last drop and the wait after it are set only when a piece
 * falls. A piece that is picked up pays a random sum of coins and is destroyed.
 */
#include "economy/rubbish/RubbishManager.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/CoinManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr int kLeastLitteringCrowd = 5;
constexpr int kPiecesPerGround = 2;
constexpr int kMaxRubbishCount = 50;

constexpr std::int64_t kGenBaseDurationMs = 13'000;
constexpr std::int64_t kGenFastestDurationMs = 8'000;
constexpr std::int64_t kSoonerPerVisitorMs = 100;

constexpr int kMinCoin = 60;
constexpr int kMaxCoin = 200;

} // namespace

void RubbishManager::Start() {
    Every(*this, 1, 1, [this] {
        // Both values start at 0, so the first check is already due.
        if (latelyGenRubbishTs_ + genDuration_ < BaseUtilities::GetTimestampInMS())
            TryDrop();
    });
}

void RubbishManager::TryDrop() {
    const std::vector<Object*> visitors = Object::FindAllWithTag(TWConstant::NPC_TAG);
    // Three unlocked grounds allow 6 pieces, and from 25 grounds on the limit stays at 50.
    const int capacity = std::min(kPiecesPerGround * Park().groundManager->UnlockedGroundCount(), kMaxRubbishCount);
    // A refusal leaves the time of the last drop alone, so the next check tries again a second
    // later.
    if (std::ssize(visitors) < kLeastLitteringCrowd ||
        std::ssize(Object::FindAllWithTag(TWConstant::RUBBISH_TAG)) >= capacity)
        return;
    latelyGenRubbishTs_ = BaseUtilities::GetTimestampInMS();
    genDuration_ =
        std::max<std::int64_t>(kGenBaseDurationMs - kSoonerPerVisitorMs * std::ssize(visitors), kGenFastestDurationMs);
    Instantiate(kRubbishTemplate, &GetObject()).SetPosition(Service<Random>().Pick(visitors)->Position());
}

void RubbishManager::PlayerRecycleRubbish(Object& rubbish) {
    Tracker::Send("rubbish", "ground", "collect");
    const int amount = Service<Random>().Range(kMinCoin, kMaxCoin + 1);
    Park().coinManage->IncreaseCoin(amount);
    FlyGoodsFrom(rubbish.Position(), CollectionType::Coin, amount);
    rubbish.SetActive(false).Destroy();
}

} // namespace TWGame
