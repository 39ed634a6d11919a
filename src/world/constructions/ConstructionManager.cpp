/*
 * Holds the catalogue of buildings, joined with the player's saved records, and decides which of
 * them stand, are on offer or are not available yet. Awake builds the catalogue and attaches the
 * records before it wakes the function manager. The prerequisite checks, the search for the
 * cheapest offer and the walk down a chain of upgrades rest on GetSingleConstructionStatus. That
 * is no pure query: it may unlock a building and add its record to restrictionModels_, the set
 * that Save writes.
 */
#include "world/constructions/ConstructionManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/telemetry/Tracker.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/Log.h"
#include "world/LeastCost.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>

namespace TWGame {

ConstructionManager::ConstructionManager()
    : ObjManager(std::make_unique<ConstructionObjManager>()), FunctionManager(std::make_unique<ConsFunctionManager>()) {
}

ConstructionManager::~ConstructionManager() = default;

void ConstructionManager::Awake() {
    maxLevelGroundIDs_ = Park().groundManager->MaxLevelGroundIDs();
    Bus().AddObserver(*this, Notification::GroundUnlocked, [this] { ReceivedGroundUpgraded(); });
    Bus().AddObserver(*this, Notification::GroundUpgraded, [this] { ReceivedGroundUpgraded(); });
    Bus().AddObserver(*this, Notification::LevelUp, [this] { ReceivedLevelUp(); });

    constructionDictionary_ = ConstructionManagerHelper::ObtainConstructionMetaModels();
    restrictionModels_ = ConstructionManagerHelper::SavedRestrictionModels();
    AttachSavedRecords();
    UpdateConstructionsInfos();
    FunctionManager->Awake();
    RefreshEarningBuildings();
    RefreshEnableForNpcToVisitCons();
}

void ConstructionManager::AttachSavedRecords() {
    for (const auto& [id, record] : restrictionModels_) {
        // A record whose building is not in the catalogue stays in the set, and Save writes it
        // again.
        ConstructionItemModel* building = constructionDictionary_.Find(id);
        if (!building)
            continue;
        building->Restriction = record;
        // The table's price goes into the record first, since RemainingPrice reads it from there.
        // With 300 paid, a cut from 500 to 250 leaves -50 and unlocks the building, while a rise
        // does not lock one that was unlocked.
        if (record->UnlockPrice != building->MetaData.UnlockPrice) {
            record->UnlockPrice = building->MetaData.UnlockPrice;
            record->IsUnlocked = record->IsUnlocked || building->RemainingPrice() <= 0;
        }
    }
}

void ConstructionManager::Save() const {
    FunctionManager->Save();
    Saved::Write(Keys::PLAYER_PREFS_KEY, restrictionModels_);
}

void ConstructionManager::ReportProgress() {
    const int total = static_cast<int>(constructionDictionary_.size());
    Tracker::Send("game", "progress", "opened_count",
                  {.extra = {{"opened_building_count", UnlockedConstructionsCount()}}});
    Tracker::Send("game", "progress", "opened_count", {.extra = {{"total_building_count", total}}});
}

ConstructionItemModel* ConstructionManager::ItemModel(std::string_view constructionId) {
    ConstructionItemModel* building = constructionDictionary_.Find(constructionId);
    if (!building && !constructionId.empty())
        Log::Info("Error: ConstructionManager not contains cid {}", constructionId);
    return building;
}

ConstructionItemModel* ConstructionManager::ItemModelForType(FunctionType functionType) {
    // The first match in the dictionary's order wins; buildings without a functional model are
    // passed over even when Unknown is asked for.
    for (auto& [id, building] : constructionDictionary_) {
        if (building.MetaData.FunctionalModel && building.Type() == functionType)
            return &building;
    }
    return nullptr;
}

ConstructionItemModel* ConstructionManager::DisplayingHighestConstructionItemModel(std::string_view highestID) {
    ConstructionItemModel* building = constructionDictionary_.Find(highestID);
    // Steps down through ReplaceID until a building stands: if C replaces B, and C is still on
    // offer while B stands, the id of C gives B. The result is null when the chain runs out, so
    // chains in the table must not loop.
    while (building && GetSingleConstructionStatus(*building) != ConstructionStatus::UnlockedAndDisplaying)
        building = constructionDictionary_.Find(building->ReplaceID());
    return building;
}

int ConstructionManager::UnlockedConstructionsCount() const {
    int count = 0;
    // Reads the stored flag alone, so a free building without a record is not counted until its
    // status has been asked for.
    for (const auto& [id, building] : constructionDictionary_)
        count += building.IsUnlocked();
    return count;
}

ConstructionStatus ConstructionManager::GetSingleConstructionStatus(ConstructionItemModel& model) {
    const MetaModel& meta = model.MetaData;
    // Prerequisites matter only while there is no record; after the first payment they are not
    // looked at again.
    if (!model.Restriction) {
        if (meta.UnlockType == CommonUnlockType::Unknown)
            return ConstructionStatus::None;
        if (meta.UnlockType == CommonUnlockType::Diamond || meta.UnlockPrice > 0)
            return MeetsPrerequisites(model) ? ConstructionStatus::TriggerEnabled : ConstructionStatus::None;
        // A free building that is not sold for diamonds gets here: paying its price of 0 makes an
        // unlocked record, with no look at the prerequisites.
        model.UpdateConsumedCoin(meta.UnlockPrice);
    }
    if (!model.IsUnlocked() && model.RemainingPrice() > 0)
        return ConstructionStatus::TriggerEnabled;
    // Covers a record whose total has reached the price while its flag is still false, as
    // UpdateConsumedCoin leaves the flag of an existing record alone.
    model.Restriction->IsUnlocked = true;
    RefreshSingleConstructionItemModel(model);
    return replacedConstructionIds_.contains(model.ConstructionID) ? ConstructionStatus::UnlockedAndReplaced
                                                                   : ConstructionStatus::UnlockedAndDisplaying;
}

ConstructionStatus ConstructionManager::GetSingleConstructionIDStatus(std::string_view id) {
    ConstructionItemModel* building = constructionDictionary_.Find(id);
    return building ? GetSingleConstructionStatus(*building) : ConstructionStatus::None;
}

bool ConstructionManager::IsConstructionLockedByGameLevel(const ConstructionItemModel& model) const {
    return Park().levelManager->Level() < model.MetaData.UnlockLevel;
}

bool ConstructionManager::IsConstructionPreGroundsLocked(const ConstructionItemModel& model) const {
    return std::ranges::any_of(model.MetaData.UnlockedGroundIDs, [this](const std::string& id) {
        return std::ranges::find(maxLevelGroundIDs_, id) == maxLevelGroundIDs_.end();
    });
}

bool ConstructionManager::IsConstructionPreConstructionLocked(const ConstructionItemModel& model) {
    return std::ranges::any_of(model.MetaData.PREConstructionIDs, [this](const std::string& id) {
        // An id outside the catalogue has status None and so keeps the building locked. The call
        // can come back here for the prerequisite's own prerequisites, so the lists must not form
        // a circle.
        const ConstructionStatus status = GetSingleConstructionIDStatus(id);
        return status != ConstructionStatus::UnlockedAndDisplaying && status != ConstructionStatus::UnlockedAndReplaced;
    });
}

bool ConstructionManager::MeetsPrerequisites(const ConstructionItemModel& model) {
    return !IsConstructionLockedByGameLevel(model) && !IsConstructionPreGroundsLocked(model) &&
           !IsConstructionPreConstructionLocked(model);
}

ConstructionItemModel* ConstructionManager::LeastCostLockingConstructionItemModel() {
    // Ranks by what is left to pay, not by the full price: 1000 with 900 paid comes before an
    // untouched 200.
    return LeastCost(BuildingsOnOffer(), &ConstructionItemModel::RemainingPrice);
}

ConstructionItemModel* ConstructionManager::LeastCostCoinAvailableLockingConstructionItemModel() {
    const std::int64_t balance = Park().coinManage->CurrentCoin();
    return LeastCost(BuildingsOnOffer(), &ConstructionItemModel::RemainingPrice, balance);
}

ConstructionManager::Buildings ConstructionManager::BuildingsOnOffer() {
    Buildings onOffer;
    for (const auto& [id, building] : triggerEnabledModels_) {
        // The status is worked out afresh, as it may have changed since the building was listed.
        // That can add to restrictionModels_ but not to the map walked here.
        if (GetSingleConstructionStatus(*building) == ConstructionStatus::TriggerEnabled)
            onOffer.push_back(building);
    }
    return onOffer;
}

Object* ConstructionManager::PriceBoardObjectForItemModel(const ConstructionItemModel* model) {
    const auto* view = model ? ObjManager->ConstructionItemPresenterForConstructionID(model->ConstructionID) : nullptr;
    // Null means either that no model was given or that the building has no view.
    return view ? &view->PriceBoardGameObject() : nullptr;
}

Object* ConstructionManager::PriceBoardObjectForType(FunctionType functionType) {
    return PriceBoardObjectForItemModel(ItemModelForType(functionType));
}

Object* ConstructionManager::InteractionTriggerForItemModel(const ConstructionItemModel* model) {
    const auto* view = model ? ObjManager->ConstructionItemPresenterForConstructionID(model->ConstructionID) : nullptr;
    return view ? view->InteractionTrigger() : nullptr;
}

Object* ConstructionManager::InteractionTriggerForType(FunctionType functionType) {
    return InteractionTriggerForItemModel(ItemModelForType(functionType));
}

void ConstructionManager::RefreshSingleConstructionItemModel(const ConstructionItemModel& model) {
    // An entry already there is kept: the pointer is shared, so later payments show through it.
    if (model.Restriction && !restrictionModels_.contains(model.ConstructionID))
        restrictionModels_[model.ConstructionID] = model.Restriction;
}

} // namespace TWGame
