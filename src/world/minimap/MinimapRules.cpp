/*
 * Answers the minimap's questions by asking the park's, revenue's and research's managers at the
 * moment of the call; it keeps no state of its own, so an answer holds only for that moment. For a
 * building, the type and status choose which helper is asked, and its yes or no becomes an icon
 * with or without shine. Nests, ground prices and relics are each judged by a function of their
 * own.
 */
#include "world/minimap/MinimapRules.h"

#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "dinos/nests/NestManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

#include <algorithm>

namespace TWGame::MinimapRules {
namespace {

// A store is worth the walk from about a tenth full.
constexpr double kNestShareWorthCollecting = 0.1f;
// Compared with capacity / amount in whole numbers, so the amount must exceed an eleventh of the
// capacity: of 1000, 91 gives 10 and passes, 90 gives 11 and does not.
constexpr std::int64_t kCapacityPerAmountWorthCollecting = 11;

BuildingMark IconThatShinesIf(bool shines) {
    return shines ? BuildingMark::IconAndShine : BuildingMark::Icon;
}

// A building without a wharf record cannot grow, so it gets its icon without the shine.
bool WharfCanGrow(const ConstructionItemModel& building) {
    WharfManager& wharves = *Revenue().WharfManager;
    const WharfMetaModel* wharf = wharves.ItemModel(building.ConstructionID);
    return wharf && wharf->Level < wharves.MaxLevelForFunctionKey(wharf->WharfFunctionKey);
}

bool ResearchIsWaiting() {
    // The time is read once, as the lambda is made, so all benches are measured against the same
    // moment. A bench with no clone under way is passed over.
    const auto hasFinishedClone = [now =
                                       BaseUtilities::GetTimestampInMS()](const ResearchModel::WorkbenchModel& bench) {
        return bench.CloningFossilModel && bench.CloningFossilModel->EndCloningTSUseMS < now;
    };
    return !Park().backpackManager->CurrentFossilModels().empty() ||
           std::ranges::any_of(Research().CurrentWorkbenchModels(), hasFinishedClone);
}

// The caller must have checked FunctionalModel, which is read here for all but ticket gates.
bool IsWorthCollecting(const ConstructionItemModel& building) {
    const ConsFunctionStoredModel store = Revenue().CurrentStorageModelFor(building);
    const std::int64_t amount = building.Type() == FunctionType::ExpEarning ? store.Exp() : store.Coin();
    const std::int64_t capacity = building.Type() == FunctionType::TicketGate
                                      ? Revenue().TicketGateManager->CoinCapacity(building)
                                      : building.MetaData.FunctionalModel->MaxGains();
    // The amount is tested before the division, which an empty store would otherwise make a
    // division by zero.
    return capacity >= 1 && amount >= 1 && capacity / amount < kCapacityPerAmountWorthCollecting;
}

} // namespace

// Wharves and research centres are judged by their own needs, but only when the last building of
// the chain itself is on display. Everything else goes by the store of whichever building of the
// chain is displayed.
BuildingMark MarkOfBuilding(const std::string& highestID) {
    ConstructionManager& buildings = *Park().constructionManager;
    ConstructionItemModel* building = buildings.ItemModel(highestID);
    if (building && buildings.GetSingleConstructionStatus(*building) == ConstructionStatus::UnlockedAndDisplaying) {
        if (building->Type() == FunctionType::Wharf)
            return IconThatShinesIf(WharfCanGrow(*building));
        if (building->Type() == FunctionType::ResearchCenter)
            return IconThatShinesIf(ResearchIsWaiting());
    }

    // Steps from the last building along ReplaceID to the first one on display. A chain with none
    // ends in null and gets no mark.
    while (building && std::ranges::count(buildings.DisplayedConstructionIDs, building->ConstructionID) == 0)
        building = buildings.ItemModel(building->ReplaceID());
    if (!building || !building->MetaData.FunctionalModel)
        return BuildingMark::None;
    switch (buildings.GetSingleConstructionStatus(*building)) {
    case ConstructionStatus::UnlockedAndDisplaying:
        return IconThatShinesIf(IsWorthCollecting(*building));
    // This status shines at once, whatever the store holds.
    case ConstructionStatus::TriggerEnabled:
        return BuildingMark::IconAndShine;
    default:
        return BuildingMark::None;
    }
}

bool NestNeedsPlayer(const std::string& nestID) {
    NestManager& nests = *Park().nestManager;
    // Has to come first: the model is fetched by reference, which leaves no way to say that there
    // is none.
    if (!nests.HasNest(nestID))
        return false;
    const NestModel& nest = nests.NestModelForID(nestID);
    const auto capacity = static_cast<double>(nest.metadataModel.CoinCapacity);
    const auto stored = static_cast<double>(nest.CurrentStorageModel.StoredCoin);
    // A capacity below 1 skips the division. The share must be above a tenth: 11 of 100 passes, 10
    // does not. A dinosaur without a nest is enough by itself, even when the store is empty.
    return (capacity >= 1 && stored / capacity > kNestShareWorthCollecting) ||
           !nests.UnNestedDinoModelsWithNestID(nestID).empty();
}

// Each id must be known to the ground manager, as its model is used unchecked. A lower price
// starts the list afresh and an equal one joins it: 300, 200, 200 gives the last two, in the order
// given. No grounds give an empty list.
std::vector<std::string> ClosestToCompletion(const std::vector<std::string>& lockableGroundIDs) {
    std::vector<std::string> closest;
    std::int64_t leastReleaseGold = 0;
    for (const std::string& id : lockableGroundIDs) {
        const std::int64_t remaining = Park().groundManager->ItemModel(id)->RemainingUnlockPrice();
        if (leastReleaseGold == 0 || remaining < leastReleaseGold) {
            leastReleaseGold = remaining;
            closest = {id};
        } else if (remaining == leastReleaseGold) {
            closest.push_back(id);
        }
    }
    return closest;
}

// A ground that has no presenter counts as having nothing to dig.
bool HasRelicToDig(const GroundItemModel& ground) {
    const GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(ground.GroundID);
    return view && view->HasNeedDigRelic();
}

} // namespace TWGame::MinimapRules
