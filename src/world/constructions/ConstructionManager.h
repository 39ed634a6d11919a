#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "world/constructions/ConstructionItemModel.h"
#include "world/constructions/ConstructionManagerHelper.h"
#include "world/scene/ConstructionObjManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

class ConsFunctionManager;

/// The catalogue of the park's buildings with what has been paid for each. It tells the views which buildings stand
/// and which are on offer, reveals a building when what it waits for arrives, and sets the rest of the game going
/// when one is bought (that half is in ConstructionUnlocking.cpp). A building's record stays put for the whole game.
class ConstructionManager : public Tracked {
public:
    using ConstructionStatus = TWGame::ConstructionStatus;
    using Buildings = std::vector<ConstructionItemModel*>;

    struct Keys {
        static constexpr char PLAYER_PREFS_KEY[] = "TW.StorageKeys.ConstructionManager.PLAYER_PREFS_KEY";
    };

    static constexpr char kFirstWharfID[] = "Constructions_0_matou0";
    static constexpr char kBankID[] = "Constructions_4_bank";

    ConstructionManager();
    ~ConstructionManager();

    const std::unique_ptr<ConstructionObjManager> ObjManager;
    const std::unique_ptr<ConsFunctionManager> FunctionManager;
    std::vector<std::string> DisplayedConstructionIDs;       ///< those that have, or are getting, a view
    Table<ConstructionItemModel*> DisplayedConstructionDict; ///< those that stand and do their work

    void Awake();
    void Save() const;
    void ReportProgress();

    Table<ConstructionItemModel>& ConstructionItemModels() { return constructionDictionary_; }
    /// Null for the empty id and, with a line in the log, for one that the catalogue lacks.
    ConstructionItemModel* ItemModel(std::string_view constructionId);
    /// The first building of that function, whatever its status, or null.
    ConstructionItemModel* ItemModelForType(FunctionType functionType);
    /// The one now standing of the chain of upgrades that ends in `highestID`, or null.
    ConstructionItemModel* DisplayingHighestConstructionItemModel(std::string_view highestID);
    int UnlockedConstructionsCount() const;
    /// Where visitors may go.
    Buildings IsEnableForNpcToVisitCons() const { return isEnableForNpcToVisitCons_; }

    /// Asking is what unlocks a building that is free, or has been paid for in full.
    ConstructionStatus GetSingleConstructionStatus(ConstructionItemModel& model);
    /// None for an id that the catalogue lacks.
    ConstructionStatus GetSingleConstructionIDStatus(std::string_view id);
    bool IsConstructionLockedByGameLevel(const ConstructionItemModel& model) const;
    bool IsConstructionPreGroundsLocked(const ConstructionItemModel& model) const;
    bool IsConstructionPreConstructionLocked(const ConstructionItemModel& model);
    bool MeetsPrerequisites(const ConstructionItemModel& model);

    /// The building on offer with the least still to pay, or null. "CoinAvailable" asks that the balance covers it.
    ConstructionItemModel* LeastCostLockingConstructionItemModel();
    ConstructionItemModel* LeastCostCoinAvailableLockingConstructionItemModel();

    /// Parts of a building's view; null for no building, and for one without a view.
    Object* PriceBoardObjectForItemModel(const ConstructionItemModel* model);
    Object* PriceBoardObjectForType(FunctionType functionType);
    Object* InteractionTriggerForItemModel(const ConstructionItemModel* model);
    Object* InteractionTriggerForType(FunctionType functionType);

    // The steps of a purchase, in order.

    /// Books coins that have left the balance, and unlocks the building once its price is paid.
    void ConsumeCoinToUnlockModel(ConstructionItemModel& model, std::int64_t coin);
    /// Takes the building's record into the saved set, unless its id is there already.
    void RefreshSingleConstructionItemModel(const ConstructionItemModel& model);
    /// Sets up what the building does: its facility, its nest's stars, its visitors.
    void UnlockedConstruction(ConstructionItemModel& model);
    /// Puts the building to work, removes the one it replaces and reveals those that waited for it.
    void UnlockAnimationFinished(ConstructionItemModel& model);

    void RefreshEnableForNpcToVisitCons();

private:
    void AttachSavedRecords();
    Buildings BuildingsOnOffer();

    void UpdateConstructionsInfos();
    void AwaitPrerequisites(ConstructionItemModel& model);
    void ReceivedGroundUpgraded();
    void ReceivedLevelUp();
    void Reveal(const Buildings& buildings);
    void PutToWork(ConstructionItemModel& model);
    void Replace(const std::string& id);
    void SetUpFacility(const ConstructionItemModel& model);
    void RefreshEarningBuildings();

    Table<ConstructionItemModel> constructionDictionary_;
    ConstructionManagerHelper::SavedSet restrictionModels_;
    Table<ConstructionItemModel*> triggerEnabledModels_;
    Buildings isEnableForNpcToVisitCons_;
    std::set<std::string> replacedConstructionIds_;
    std::vector<std::string> maxLevelGroundIDs_; ///< as of the last ground whose animation ended

    // The hidden buildings, by what they wait for.
    std::map<int, Buildings> preLevelDict_;
    std::map<std::string, Buildings> preGroundIDDict_;
    std::map<std::string, Buildings> preConstructionIDDict_;
    std::map<std::string, ConstructionItemModel*> needReplacedConstructionDict_; ///< by the one that each replaces
};

} // namespace TWGame
