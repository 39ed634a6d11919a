/*
 * Keeps the stored list of finished guide steps and moves the player on by comparing the park with
 * the goal of the current step. Ending a step adds its id, reports progress, posts GuideTipUpdated
 * and refreshes the beginner protection. The points that mark the steps answer that notification
 * by asking NeedShow again, which may end the next step in turn. Awake has to come first, as it
 * loads the list and subscribes to purchases.
 */
#include "visitors/guide/ArrowGuideManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/telemetry/Tracker.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>

namespace TWGame {
namespace {

using Guide = ArrowGuideManager;

constexpr std::int64_t kGiftCoins = 1000; // into each of the two stores that the guide has the player empty

const ConstructionItemModel* FirstGate() {
    return Park().constructionManager->ItemModel(TicketGateManager::kFirstGateID);
}

// Goals are read from the present state of the park and not from events, so a thing done ahead of
// its turn counts once its step comes up. For steps 9 and 10 an empty store counts as collected.
bool IsGoalReached(std::string_view step) {
    const GroundManager& grounds = *Park().groundManager;
    NestManager& nests = *Park().nestManager;
    if (step == Guide::GUIDE_1)
        return grounds.IsGroundUnlocked(GroundManager::GROUND_1_0_ID);
    if (step == Guide::GUIDE_2)
        return Gates().TicketGateCount() >= 1;
    if (step == Guide::GUIDE_3)
        return grounds.IsGroundUnlocked(GroundManager::GROUND_2_0_ID);
    if (step == Guide::GUIDE_4)
        return Park().relicManager->IsRelicOpened(RelicManager::Relic_2_ID);
    if (step == Guide::GUIDE_5)
        return grounds.GroundLevelForGID(GroundManager::GROUND_2_0_ID) == GroundLevel::Level2;
    if (step == Guide::GUIDE_6)
        return !nests.NestedDinoModelsWithNestID(NestManager::NEST_1_ID).empty();
    if (step == Guide::GUIDE_7)
        return grounds.IsGroundUnlocked(GroundManager::GROUND_2_1_ID);
    if (step == Guide::GUIDE_8)
        return grounds.GroundLevelForGID(GroundManager::GROUND_2_1_ID) == GroundLevel::Level2;
    if (step == Guide::GUIDE_9)
        return nests.NestModelForID(NestManager::NEST_1_ID).CurrentStorageModel.StoredCoin == 0;
    if (step == Guide::GUIDE_10)
        return Revenue().CurrentStorageModelFor(*FirstGate()).Coin() == 0;
    // guide_11 has no goal to look up, so NeedShow keeps saying yes to it until TryDismissGuide
    // ends it.
    return false;
}

} // namespace

void ArrowGuideManager::Awake() {
    showedGuideIDs_ = Saved::Read<std::vector<std::string>>(Keys::GUIDE_KEY);
    if (Park().levelManager->Level() < kBeginnerLevel) {
        // The point that let go has put the arrow away, so it must be shown again even if the
        // cheapest target is unchanged.
        Bus().AddObserver(*this, Notification::GuideFinishForNestOrResearchCenter,
                          [this] { RefreshBeginnerProtection(true, false); });
    }
    for (const Notification unlock :
         {Notification::GroundUnlocked, Notification::GroundUpgraded, Notification::ConstructionUnlockFinished})
        Bus().AddObserver(*this, unlock, [this] { ReceivedUnlock(); });
}

void ArrowGuideManager::Save() const {
    Saved::Write(Keys::GUIDE_KEY, showedGuideIDs_);
}

bool ArrowGuideManager::IsShowed(std::string_view guideID) const {
    return std::ranges::find(showedGuideIDs_, guideID) != showedGuideIDs_.end();
}

// Goes by GUIDE_ORDER and not by the order in the list: with steps 1, 2 and 4 done it gives
// guide_3, and after that guide_5.
std::optional<std::string_view> ArrowGuideManager::CurrentNeedShow() const {
    for (const std::string_view step : GUIDE_ORDER) {
        if (!IsShowed(step))
            return step;
    }
    return std::nullopt;
}

bool ArrowGuideManager::NeedShow(std::string_view guideID) {
    if (CurrentNeedShow() != guideID)
        return false;
    if (!IsGoalReached(guideID))
        return true;
    SetShowedAndNotify(guideID);
    return false;
}

void ArrowGuideManager::TryDismissGuide(std::string_view guideID) {
    if (IsShowed(guideID))
        return;
    SetShowedAndNotify(guideID);
    TryGiveBeginnerGift();
}

void ArrowGuideManager::SetShowedAndNotify(std::string_view guideID) {
    // The id goes in before the notification, since an observer that asks NeedShow would otherwise
    // find the same step still open and end it again.
    showedGuideIDs_.emplace_back(guideID);
    const float progress = static_cast<float>(showedGuideIDs_.size()) / GUIDE_ORDER.size();
    Tracker::Send("game", "progress", "beginner_guide",
                  {.extra = {{"guide", guideID}, {"total", GUIDE_ORDER.size()}, {"progress", progress}}});
    Bus().PostNotification(Notification::GuideTipUpdated);
    RefreshBeginnerProtection(false, false);
}

void ArrowGuideManager::TryGiveBeginnerGift() const {
    // Steps 6 and 7 may end in either order, and the stored flag keeps the gift to one time.
    if (!IsShowed(GUIDE_6) || !IsShowed(GUIDE_7) || Saved::Int(Keys::BEGINNER_REWARDED_KEY) != 0)
        return;
    Park().nestManager->IncreaseGoodsForNestID(NestManager::NEST_1_ID, kGiftCoins, 0);
    Revenue().IncreaseSingleGoods(FirstGate(), kGiftCoins, 0);
    Saved::SetInt(Keys::BEGINNER_REWARDED_KEY, 1);
}

void ArrowGuideManager::ReceivedUnlock() {
    latestUnlockTs_ = Time::Now();
    needJudgeGuideBank_ = true;
    // Until step 10 is done a purchase only restarts the quiet time and asks for a new look at the
    // banks; it does not end guide_11.
    if (!IsShowed(GUIDE_10))
        return;
    RefreshBeginnerProtection(false, false);
    TryDismissGuide11();
}

} // namespace TWGame
