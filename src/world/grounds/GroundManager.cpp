/*
 * Turns coins booked on a ground into levels, and answers which grounds are open, upgradable or
 * next to be paid for. Awake has to run first: it lays the saved progress over the catalogue,
 * grants what is already paid for and counts the open grounds. After that, coins come in through
 * the two ConsumeCoin methods, which add to the ground's progress record and try the level change
 * at once. The queries filter the same table and hand out ids or pointers into it.
 */
#include "world/grounds/GroundManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/telemetry/Tracker.h"
#include "dinos/nests/NestManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/LeastCost.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManagerHelper.h"
#include "world/scene/GroundObjManager.h"

#include <algorithm>
#include <stdexcept>

namespace TWGame {

namespace {

/// A step of the beginner guide that waits for a ground to reach a level.
struct GuideStep {
    std::string_view groundID;
    GroundLevel level;
    std::string_view step;
};

constexpr GuideStep kGuideSteps[] = {
    {GroundManager::GROUND_1_0_ID, GroundLevel::Level1, ArrowGuideManager::GUIDE_1},
    {GroundManager::GROUND_2_0_ID, GroundLevel::Level1, ArrowGuideManager::GUIDE_3},
    {GroundManager::GROUND_2_0_ID, GroundLevel::Level2, ArrowGuideManager::GUIDE_5},
    {GroundManager::GROUND_2_1_ID, GroundLevel::Level1, ArrowGuideManager::GUIDE_7},
    {GroundManager::GROUND_2_1_ID, GroundLevel::Level2, ArrowGuideManager::GUIDE_8},
};

// The level must match exactly, so this has to run after the new level is stored. Reaching Level2
// on Ground_2_0 ends GUIDE_5 but does not touch GUIDE_3.
void EndGuideStep(const GroundItemModel& ground) {
    for (const GuideStep& guide : kGuideSteps) {
        if (guide.groundID == ground.GroundID && guide.level == ground.Level())
            Park().arrowGuideManager->TryDismissGuide(guide.step);
    }
}

// Creates the progress record on first use. Having a record matters in itself: Save writes only
// grounds that have one, and CatchUp passes over a ground without one unless it is free.
GroundItemModel::RestrictionModel& ProgressOf(GroundItemModel& ground) {
    if (!ground.CurrentRestrictionModel)
        ground.CurrentRestrictionModel = GroundItemModel::RestrictionModel();
    return *ground.CurrentRestrictionModel;
}

GroundItemModel::RestrictionModel WithinRange(const GroundItemModel::RestrictionModel& saved,
                                              const GroundItemModel& ground) {
    // A saved Level2 on a ground whose MaxLevel is Level1 comes back as Level1, and a negative sum
    // of coins as 0. Coins have no upper limit here.
    return {.level = std::max(GroundLevel::Locked, std::min(saved.level, ground.MaxLevel)),
            .consumedUnlockLv1Coin = std::max<std::int64_t>(0, saved.consumedUnlockLv1Coin),
            .consumedUnlockLv2Coin = std::max<std::int64_t>(0, saved.consumedUnlockLv2Coin)};
}

/// Quietly grants the levels that are free, or paid for at the catalogue's present prices.
void CatchUp(GroundItemModel& ground) {
    if (!ground.CurrentRestrictionModel) {
        if (ground.UnlockPrice != 0)
            return;
        ProgressOf(ground).level = GroundLevel::Level1;
    }
    // Levels only go up from here: a ground opened at a lower price keeps its level even if the
    // price has risen since.
    GroundLevel& level = ground.CurrentRestrictionModel->level;
    if (ground.RemainingUnlockPrice() <= 0 && ground.MaxLevel >= GroundLevel::Level1)
        level = std::max(level, GroundLevel::Level1);
    if (ground.RemainingUpgradePrice() <= 0 && ground.MaxLevel >= GroundLevel::Level2)
        level = std::max(level, GroundLevel::Level2);
}

/// GroundUpgraded follows when the view's animation has ended, or at once when there is no view.
void ShowUpgrade(const std::string& groundID) {
    // The id is captured by value, because a view runs this only after its animation, when the
    // caller's string may be gone.
    const auto announce = [groundID] { Bus().PostNotification(Notification::GroundUpgraded, groundID); };
    if (GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(groundID))
        view->DealUpgradeL2Animation(announce);
    else
        announce();
}

std::vector<std::string> IdsOf(const std::vector<GroundItemModel*>& grounds) {
    std::vector<std::string> ids;
    for (const GroundItemModel* ground : grounds)
        ids.push_back(ground->GroundID);
    return ids;
}

std::int64_t CurrentCoin() {
    return Park().coinManage->CurrentCoin();
}

} // namespace

void GroundManager::Awake() {
    groundItemModels_ = GroundManagerHelper::ObtainGroundItemModels();
    // Saved progress goes in before CatchUp, which needs to know the coins already paid. The count
    // comes last, because both steps can change levels.
    for (const auto& [id, progress] : GroundManagerHelper::SavedPoint()) {
        GroundItemModel* ground = groundItemModels_.Find(id);
        if (!ground) {
            Saved::KeepAside(Keys::RESTRICTION_MODELS_KEY, fmt::format("there is no ground {}", id));
            continue;
        }
        ground->CurrentRestrictionModel = WithinRange(progress, *ground);
        // Comparing the JSON of both records shows whether the clamping changed anything.
        if (ToJson(*ground->CurrentRestrictionModel) != ToJson(progress))
            Saved::KeepAside(Keys::RESTRICTION_MODELS_KEY, fmt::format("{} is beyond what the ground allows", id));
    }
    for (auto& [id, ground] : groundItemModels_)
        CatchUp(ground);
    UpdateGroundCountInfo();
}

void GroundManager::Save() const {
    Table<GroundItemModel::RestrictionModel> saved;
    for (const auto& [id, ground] : groundItemModels_) {
        // A ground without a record is left out, so the next start judges it afresh by its price.
        if (ground.CurrentRestrictionModel)
            saved[id] = *ground.CurrentRestrictionModel;
    }
    Saved::Write(Keys::RESTRICTION_MODELS_KEY, saved);
}

void GroundManager::ReportProgress() {
    if (TotalGroundCount() == 0)
        return;
    int upgraded = 0;
    int withSecondLevel = 0;
    for (const auto& [id, ground] : groundItemModels_) {
        upgraded += ground.Level() == GroundLevel::Level2;
        withSecondLevel += ground.MaxLevel == GroundLevel::Level2;
    }
    const auto report = [](const char* name, int count) {
        Tracker::Send("game", "progress", "opened_count", {.extra = {{name, count}}});
    };
    report("opened_ground_count", unlockedGroundCount_);
    report("opened_lv2_count", upgraded);
    report("total_lv1_ground_count", TotalGroundCount());
    report("total_lv2_ground_count", withSecondLevel);
}

GroundItemModel* GroundManager::ItemModel(std::string_view gid) {
    // An empty id stands for an edge without a neighbour, so it gives null, while an unknown id is
    // treated as a mistake and throws.
    if (gid.empty() || groundItemModels_.empty())
        return nullptr;
    if (GroundItemModel* ground = groundItemModels_.Find(gid))
        return ground;
    Log::Info("Error: GroundManager not contains gid {}", gid);
    throw std::out_of_range(fmt::format("there is no ground {}", gid));
}

GroundItemModel* GroundManager::ItemModel(std::string_view originModelGID, Side side) {
    const GroundItemModel* origin = ItemModel(originModelGID);
    return origin ? ItemModel(origin->RelationModel[side]) : nullptr;
}

GroundItemModel* GroundManager::ItemModel(std::string_view originModelGID, std::string_view targetPositionName) {
    const std::optional<Side> side = SideNamed(targetPositionName);
    return side ? ItemModel(originModelGID, *side) : nullptr;
}

int GroundManager::TotalGroundCount() const {
    return static_cast<int>(groundItemModels_.size());
}

// Has to follow every opening of a ground: IsGroundCountLocked reads this cached number, and a
// stale one would keep other grounds from being paid for.
void GroundManager::UpdateGroundCountInfo() {
    unlockedGroundCount_ = static_cast<int>(GroundsWhere(&GroundItemModel::IsUnlocked).size());
}

bool GroundManager::IsGroundUnlocked(std::string_view groundID) const {
    return GroundLevelForGID(groundID) != GroundLevel::Locked;
}

GroundLevel GroundManager::GroundLevelForGID(std::string_view groundID) const {
    const GroundItemModel* ground = groundItemModels_.Find(groundID);
    return ground ? ground->Level() : GroundLevel::Locked;
}

bool GroundManager::IsGroundLockedByGameLevel(const GroundItemModel& model) const {
    return Park().levelManager->Level() < model.UnlockLevel;
}

bool GroundManager::IsGroundCountLocked(const GroundItemModel& targetModel) const {
    // With an UnlockGroundCount of 5, four open grounds still hold it back and the fifth releases
    // it.
    return unlockedGroundCount_ < targetModel.UnlockGroundCount;
}

bool GroundManager::MayBePaidFor(const GroundItemModel& model) const {
    return !IsGroundLockedByGameLevel(model) && !IsGroundCountLocked(model);
}

// Looks at neither the balance nor MayBePaidFor, so the caller settles both beforehand. The
// saturating sum keeps a huge amount from wrapping round to a negative payment.
void GroundManager::ConsumeCoinToUnlockGroundLv1(GroundItemModel& model, std::int64_t coin) {
    std::int64_t& paid = ProgressOf(model).consumedUnlockLv1Coin;
    paid = SaturatingAdd(paid, coin);
    TryUnlockGroundLv1(model);
}

void GroundManager::ConsumeCoinToUnlockGroundLv2(GroundItemModel& model, std::int64_t coin) {
    std::int64_t& paid = ProgressOf(model).consumedUnlockLv2Coin;
    paid = SaturatingAdd(paid, coin);
    TryUnlockGroundLv2(model);
}

void GroundManager::TryUnlockGroundLv1(GroundItemModel& model) {
    // Leaving early for an open ground keeps the experience from being granted again when more
    // coins arrive.
    if (model.IsUnlocked() || model.RemainingUnlockPrice() > 0)
        return;
    ProgressOf(model).level = GroundLevel::Level1;
    UpdateGroundCountInfo();
    // The whole price counts at the moment of opening: with 60 and then 40 coins on a price of
    // 100, the first payment passes nothing on and the second passes 100.
    Park().levelManager->ConsumedCoinExchangeExp(model.UnlockPrice);
    EndGuideStep(model);
}

void GroundManager::TryUnlockGroundLv2(GroundItemModel& model) {
    // This can also be called without a payment, so it checks for itself that the ground has a
    // second level, can take it now and has nothing left to pay.
    if (model.MaxLevel != GroundLevel::Level2 || !model.IsUpgradable() || model.RemainingUpgradePrice() > 0)
        return;
    ProgressOf(model).level = GroundLevel::Level2;
    Park().nestManager->NestGroundCompleted(model.GroundID);
    Park().levelManager->ConsumedCoinExchangeExp(model.UpgradeL2Price);
    // Has to be posted before ShowUpgrade, which posts GroundUpgraded at once when there is no
    // view; otherwise listeners would hear of the end before the beginning.
    Bus().PostNotification(Notification::GroundWillUpgraded, model.GroundID);
    Tracker::Send("ground", "lv2", "upgrade", {.extra = {{"ground_id", model.GroundID}}});
    ShowUpgrade(model.GroundID);
    EndGuideStep(model);
}

std::vector<std::string> GroundManager::UnlockedGroundIDs() {
    return IdsOf(GroundsWhere(&GroundItemModel::IsUnlocked));
}

std::vector<std::string> GroundManager::IncompleteUnlockGroundIDs() {
    return IdsOf(GroundsWhere(&GroundItemModel::IsUpgradable));
}

std::vector<std::string> GroundManager::MaxLevelGroundIDs() {
    return IdsOf(GroundsWhere(&GroundItemModel::IsAtMaxLevel));
}

std::vector<std::string> GroundManager::LockableGroundIDs() {
    return IdsOf(LockableGrounds());
}

// Only what LockableGrounds returns competes, so a cheaper ground held back by level or count is
// passed over.
GroundItemModel* GroundManager::LeastCostLockingGroundItemModel() {
    return LeastCost(LockableGrounds(), &GroundItemModel::RemainingUnlockPrice);
}

GroundItemModel* GroundManager::LeastCostLockingNeedUpgradeGroundItemModel() {
    return LeastCost(GroundsWhere(&GroundItemModel::IsUpgradable), &GroundItemModel::RemainingUpgradePrice);
}

GroundItemModel* GroundManager::LeastCostCoinAvailableLockingGroundItemModel() {
    return LeastCost(LockableGrounds(), &GroundItemModel::RemainingUnlockPrice, CurrentCoin());
}

GroundItemModel* GroundManager::LeastCostCoinAvailableLockingUpgradeGroundItemModel() {
    return LeastCost(GroundsWhere(&GroundItemModel::IsUpgradable), &GroundItemModel::RemainingUpgradePrice,
                     CurrentCoin());
}

// The pointers lead into groundItemModels_ itself, so a change made through them changes the real
// progress.
GroundManager::Grounds GroundManager::GroundsWhere(bool (GroundItemModel::*holds)() const) {
    Grounds grounds;
    for (auto& [id, ground] : groundItemModels_) {
        if ((ground.*holds)())
            grounds.push_back(&ground);
    }
    return grounds;
}

GroundManager::Grounds GroundManager::LockableGrounds() {
    // A ground is opened from one side only, so none is met twice.
    Grounds lockable;
    for (const GroundItemModel* origin : GroundsWhere(&GroundItemModel::IsUnlocked)) {
        for (const Side side : kSides) {
            // TriggerDirection marks the sides where this ground carries its neighbour's price
            // board. A closed ground beside an open one is therefore left out if its board stands
            // on another tile.
            GroundItemModel* target = origin->TriggerDirection[side] ? ItemModel(origin->RelationModel[side]) : nullptr;
            if (target && target->IsLocked() && MayBePaidFor(*target))
                lockable.push_back(target);
        }
    }
    return lockable;
}

} // namespace TWGame
