// The moving half of ConstructionManager: who waits for what, and what a purchase sets off.
#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "dinos/nests/NestManager.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/Saturate.h"
#include "hud/push/PushDialog.h"
#include "hud/push/PushNotificationManager.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>
#include <utility>

namespace TWGame {

namespace {

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Credits the building's weight to its nest. A building without a nest, or with a weight of 0 or
// less, sends nothing at all. The nest manager is told before the notification goes out, so
// observers react to a nest that already has the building.
void AddStarsToNest(const ConstructionItemModel& model) {
    const auto& function = model.MetaData.FunctionalModel;
    if (!function || function->NestID.empty() || function->NestWeight <= 0)
        return;
    Tracker::Send("nest", "build", "construction", {.extra = {{"construction_id", model.ConstructionID}}});
    Park().nestManager->NestConstructionCompleted(function->NestID, function->NestWeight);
    Bus().PostNotification(Notification::NestStarIncrease, function->NestID);
}

void AskToAllowNotifications() {
    if (!PushNotificationManager::NeedAutoDisplay())
        return;
    PushNotificationManager::SetHasAutoDisplayedDialog();
    Dialogs().GetPushDialog().Show();
}

} // namespace

// Sorts the whole catalogue in two passes. The first must finish before the second starts, because
// a building may come before its upgrade in the table. If B replaces A and B is bought, A is
// marked as replaced and waits for nothing; if B is not bought yet, it is filed under A, and
// PutToWork reveals it once A stands.
void ConstructionManager::UpdateConstructionsInfos() {
    for (auto& [id, building] : constructionDictionary_) {
        if (building.ReplaceID().empty())
            continue;
        if (building.IsUnlocked())
            replacedConstructionIds_.insert(building.ReplaceID());
        else
            needReplacedConstructionDict_[building.ReplaceID()] = &building;
    }
    for (auto& [id, building] : constructionDictionary_) {
        const ConstructionStatus status = GetSingleConstructionStatus(building);
        if (status == ConstructionStatus::UnlockedAndDisplaying) {
            DisplayedConstructionIDs.push_back(id);
            DisplayedConstructionDict[id] = &building;
        } else if (status == ConstructionStatus::TriggerEnabled) {
            triggerEnabledModels_[id] = &building;
        } else if (!replacedConstructionIds_.contains(id)) {
            AwaitPrerequisites(building);
        }
    }
}

// Files a hidden building under each thing it may wait for, so one that needs level 5 and two
// grounds lands in three lists. Whichever arrives first, Reveal checks the status anew and passes
// over a building that still waits for the rest. The level is filed only while it is still ahead,
// as ReceivedLevelUp looks up just the level reached.
void ConstructionManager::AwaitPrerequisites(ConstructionItemModel& model) {
    if (IsConstructionLockedByGameLevel(model))
        preLevelDict_[model.MetaData.UnlockLevel].push_back(&model);
    for (const std::string& id : model.MetaData.PREConstructionIDs)
        preConstructionIDDict_[id].push_back(&model);
    for (const std::string& id : model.MetaData.UnlockedGroundIDs)
        preGroundIDDict_[id].push_back(&model);
}

void ConstructionManager::ReceivedGroundUpgraded() {
    maxLevelGroundIDs_ = Park().groundManager->MaxLevelGroundIDs();
    // Goes through all complete grounds, not just the latest. The exchange empties each list as it
    // is taken, so a ground handled earlier has nothing left to reveal.
    for (const std::string& id : maxLevelGroundIDs_)
        Reveal(std::exchange(preGroundIDDict_[id], {}));
    RefreshEarningBuildings();
}

void ConstructionManager::ReceivedLevelUp() {
    // Takes the buildings filed under exactly the current level and leaves that list empty.
    Reveal(std::exchange(preLevelDict_[Park().levelManager->Level()], {}));
    RefreshEarningBuildings();
}

/// A building that is still hidden is met again when the last thing that it waits for arrives.
void ConstructionManager::Reveal(const Buildings& buildings) {
    for (ConstructionItemModel* building : buildings) {
        const ConstructionStatus status = GetSingleConstructionStatus(*building);
        if (status == ConstructionStatus::TriggerEnabled)
            triggerEnabledModels_[building->ConstructionID] = building;
        // A status other than None is enough for a view, so a free building that the check above
        // has just unlocked is shown too. The list test keeps one that already has a view from
        // being shown again.
        if (status != ConstructionStatus::None && !Lists(DisplayedConstructionIDs, building->ConstructionID))
            ObjManager->TryShowConstructionItem(*building);
    }
}

void ConstructionManager::ConsumeCoinToUnlockModel(ConstructionItemModel& model, std::int64_t coin) {
    // With a price of 1000 and 700 paid, 300 more leaves 0 and unlocks the building; 200 more
    // leaves 100 and only the sum grows. The addition stops at the type's limit instead of
    // wrapping round to a negative sum.
    model.UpdateConsumedCoin(SaturatingAdd(model.ConsumedCoin(), coin));
    if (model.RemainingPrice() <= 0)
        model.Restriction->IsUnlocked = true;
    // Runs after a part payment as well, so the record joins the saved set before the building is
    // unlocked.
    RefreshSingleConstructionItemModel(model);
}

void ConstructionManager::UnlockedConstruction(ConstructionItemModel& model) {
    // -1 stands for a building without a function; 0 is taken, being Wharf.
    const int type = model.MetaData.FunctionalModel ? static_cast<int>(model.Type()) : -1;
    Tracker::Send("construction", "building", "done",
                  {.extra = {{"construction_id", model.ConstructionID}, {"type", type}}});
    // A building that replaces another is an upgrade, and is counted a second time as such.
    if (!model.ReplaceID().empty())
        Tracker::Send("construction", "building", "level_up");
    RefreshEarningBuildings();
    AddStarsToNest(model);
    if (!model.FunctionKey().empty())
        SetUpFacility(model);
    RefreshEnableForNpcToVisitCons();
}

void ConstructionManager::SetUpFacility(const ConstructionItemModel& model) {
    switch (model.Type()) {
    case FunctionType::Wharf:
        FunctionManager->WharfManager->TryCreateAndSaveWharfDataForConstructionID(model.ConstructionID);
        break;
    case FunctionType::TicketGate:
        FunctionManager->TicketGateManager->TryCreateTicketDataForConstructionID(model.ConstructionID);
        break;
    case FunctionType::ResearchCenter:
        FunctionManager->ResearchManager->TryInitializeWorkbench();
        break;
    case FunctionType::LandingField:
        FunctionManager->LandingManager->TryInitialize();
        break;
    // The remaining types, such as Bank or Decoration, have nothing to set up here.
    default:
        break;
    }
}

// A building that does not stand by now is not put to work, but the notification goes out all the
// same, so whoever waits for the end of the animation is not left waiting.
void ConstructionManager::UnlockAnimationFinished(ConstructionItemModel& model) {
    if (GetSingleConstructionStatus(model) == ConstructionStatus::UnlockedAndDisplaying)
        PutToWork(model);
    // Follows PutToWork, which puts the new building into DisplayedConstructionDict and takes the
    // replaced one out.
    if (!model.FunctionKey().empty())
        RefreshEarningBuildings();
    Bus().PostNotification(Notification::ConstructionUnlockFinished);
}

// Moves the building from those on offer to those that stand. In a chain where B replaces A and C
// replaces B, finishing B removes A and reveals C.
void ConstructionManager::PutToWork(ConstructionItemModel& model) {
    const std::string& id = model.ConstructionID;
    triggerEnabledModels_.erase(id);
    if (id == kBankID)
        AskToAllowNotifications();
    if (!Lists(DisplayedConstructionIDs, id))
        DisplayedConstructionIDs.push_back(id);
    DisplayedConstructionDict[id] = &model;
    // A building that replaces nothing, or something the catalogue lacks, skips this step.
    if (constructionDictionary_.contains(model.ReplaceID()))
        Replace(model.ReplaceID());
    // Extracting the entry means that the successor is handed to Reveal from here just once.
    if (const auto successor = needReplacedConstructionDict_.extract(id))
        Reveal({successor.mapped()});
    // This list is not emptied, unlike those for levels and grounds; the checks in Reveal make a
    // second pass over it harmless to views already listed.
    Reveal(preConstructionIDDict_[id]);
}

void ConstructionManager::Replace(const std::string& id) {
    replacedConstructionIds_.insert(id);
    // It shares its store with its successor, and must not go on filling that too.
    DisplayedConstructionDict.erase(id);
    // The id is still in DisplayedConstructionIDs, so it is by its status that the refresh drops
    // the building. It must therefore be marked as replaced before this call.
    RefreshEnableForNpcToVisitCons();
    if (auto* view = ObjManager->ConstructionItemPresenterForConstructionID(id))
        view->NeedDestroySelf();
}

// Builds the list afresh from the buildings that stand, keeping those with a visiting rate above
// 0.
void ConstructionManager::RefreshEnableForNpcToVisitCons() {
    isEnableForNpcToVisitCons_.clear();
    for (const std::string& id : DisplayedConstructionIDs) {
        if (GetSingleConstructionIDStatus(id) != ConstructionStatus::UnlockedAndDisplaying)
            continue;
        // Needs no null check: an id that the catalogue lacks has the status None and was skipped
        // above.
        ConstructionItemModel* building = ItemModel(id);
        if (building->MetaData.FunctionalModel && building->MetaData.FunctionalModel->Rate > 0)
            isEnableForNpcToVisitCons_.push_back(building);
    }
}

void ConstructionManager::RefreshEarningBuildings() {
    FunctionManager->RefreshFunctionModels();
}

} // namespace TWGame
