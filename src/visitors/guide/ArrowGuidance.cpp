// ArrowGuideManager's arrow once the steps no longer need it: the beginner protection and the normal guidance.
#include "visitors/guide/ArrowGuideManager.h"

#include "app/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "visitors/guide/ArrowNavigationHelper.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {
namespace {

constexpr double kRetrySeconds = 0.5;
constexpr int kMostRetries = 100;
// The bank is worth the walk when more than one part in this many of the stores' capacity is waiting.
constexpr std::int64_t kBankShare = 20;

bool IsBeginner() {
    return Park().levelManager->Level() < ArrowGuideManager::kBeginnerLevel;
}

// With a capacity of 1000 the threshold is 50, so more than 50 coins must be waiting. Only the
// first part of the park is looked at.
bool IsBankWorthAVisit() {
    const BuffManager& buffs = *Park().buffManager;
    return Park().constructionManager->GetSingleConstructionIDStatus(ConstructionManager::kBankID) ==
               ConstructionStatus::UnlockedAndDisplaying &&
           buffs.CurrentTotalCoinCapacity(GroundPartType::Part1) / kBankShare <
               buffs.CurrentTotalNeedGainCoins(GroundPartType::Part1);
}

} // namespace

// Points the beginner at the cheapest thing on offer. `restore` shows the arrow again even if the
// place is unchanged; `isRetry` marks calls from the retry timer, which must not start another
// round of retries.
void ArrowGuideManager::RefreshBeginnerProtection(bool restore, bool isRetry) {
    if (!IsShowed(GUIDE_10))
        return;
    if (!IsBeginner()) {
        // Past the beginner level the protection clears up after itself, including any target of
        // the normal guidance.
        protectionRetry_.Cancel();
        normalGuideModel_.reset();
        ArrowNavigationHelper::TryDismissGuideToPosition();
        return;
    }
    const std::optional<Vec3> position = ArrowNavigationHelper::JudgeLeastCostObjPosition();
    if (position) {
        protectionRetry_.Cancel();
        if (restore || position != lastGuidePosition_)
            ArrowNavigationHelper::TryGuideToPosition(*position);
    } else if (!isRetry) {
        ArrowNavigationHelper::TryDismissGuideToPosition();
        RetryBeginnerProtection();
    }
    // Stored even when empty, so that a place found after a gap counts as new and gets its arrow.
    lastGuidePosition_ = position;
}

// The view of something that has just come on offer may still be loading.
void ArrowGuideManager::RetryBeginnerProtection() {
    protectionRetry_.Cancel();
    // Tries 100 times at half-second steps, so for about 50 seconds, unless a place is found
    // sooner. Each new timer starts its own count.
    protectionRetry_ = Every(*this, 0, kRetrySeconds, [this, retries = 0]() mutable {
        RefreshBeginnerProtection(false, true);
        if (++retries == kMostRetries)
            protectionRetry_.Cancel();
    });
}

// Meant to be called again and again. Without a target it looks for one: an unlock once the quiet
// time is over, until then at most the bank. With a target it checks whether that is finished or
// has become too dear.
void ArrowGuideManager::DealNormalArrowGuide() {
    if (IsBeginner())
        return;
    if (!normalGuideModel_) {
        if (Time::Now() - latestUnlockTs_ > kQuietSeconds)
            JudgeUnlockArrow();
        else if (NormalGuideModel::CheapestAffordable())
            JudgeBank();
        return;
    }
    // A bank target is not judged here; it ends when EnteredBank reports the right part.
    if (normalGuideModel_->modelType == NormalGuideModel::ModelType::Bank)
        return;
    if (normalGuideModel_->IsFinished()) {
        // The coins may have been spent elsewhere. The arrow goes, and the bank is considered as a
        // way to earn the rest.
        FinishTarget();
    } else if (Park().coinManage->CurrentCoin() < normalGuideModel_->NeedCoin()) {
        ArrowNavigationHelper::TryDismissGuideToPosition();
        needJudgeGuideBank_ = true;
        JudgeBank();
    }
}

void ArrowGuideManager::JudgeUnlockArrow() {
    if (const std::optional<NormalGuideModel> target = NormalGuideModel::CheapestAffordable())
        return PointAt(*target);
    needJudgeGuideBank_ = true;
    JudgeBank();
}

void ArrowGuideManager::JudgeBank() {
    // The flag is used up even if the bank is not worth a visit, so each raising of it allows one
    // look.
    if (std::exchange(needJudgeGuideBank_, false) && IsBankWorthAVisit()) {
        PointAt({.modelType = NormalGuideModel::ModelType::Bank,
                 .consModel = Park().constructionManager->ItemModel(ConstructionManager::kBankID)});
    }
}

void ArrowGuideManager::EnteredBank(GroundPartType partType) {
    if (normalGuideModel_ && normalGuideModel_->modelType == NormalGuideModel::ModelType::Bank &&
        normalGuideModel_->partType == partType)
        FinishTarget();
}

void ArrowGuideManager::PointAt(const NormalGuideModel& target) {
    // Without a position nothing is stored, so a target is kept only if the arrow can point at it.
    if (const std::optional<Vec3> position = target.Position()) {
        normalGuideModel_ = target;
        ArrowNavigationHelper::TryGuideToPosition(*position);
    }
}

void ArrowGuideManager::FinishTarget() {
    normalGuideModel_.reset();
    // Starts the quiet time, after a visit to the bank just as after an unlock.
    latestUnlockTs_ = Time::Now();
    ArrowNavigationHelper::TryDismissGuideToPosition();
}

} // namespace TWGame
