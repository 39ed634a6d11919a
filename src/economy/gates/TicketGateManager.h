#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "economy/gates/TicketGateMetaModel.h"
#include "economy/gates/TicketGateTag.h"
#include "visitors/npc/NPCModel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TWGame {

struct ConstructionItemModel;
class NPCPresenter;

/// The levels of the three ticket gates, bought with diamonds or reached by watching ads, and the visitors' way through
/// them (that half is in TicketGateCheckIn.cpp). A gate is addressed by its construction id; the records given out are
/// rows of the table, and stay put for the whole game.
class TicketGateManager : public Tracked {
public:
    using TicketGateTag = TWGame::TicketGateTag;

    struct Keys {
        static constexpr char SAVED_LEVEL_KEY[] = "TW.StorageKeys.TicketGateManager.SAVED_LEVEL_KEY";
        static constexpr char UNLOCK_GATE_WATCHED_AD_COUNT_KEY[] =
            "TW.StorageKeys.TicketGateManager.UNLOCK_GATE_WATCHED_AD_COUNT_KEY";
    };

    static constexpr char kFirstGateID[] = "Constructions_1_damen1";

    /// Once the construction manager knows which buildings stand.
    void Awake();
    bool Save() const;

    // Levels. Null stands for no such gate or level.

    /// Puts a gate in play at level 1. Null for one that is in play already.
    const TicketGateMetaModel* TryCreateTicketDataForConstructionID(std::string_view consID);
    /// The current level. Asking puts a gate in play that is not yet.
    const TicketGateMetaModel* ItemMetaModel(std::string_view consID);
    /// The current level without putting a gate in play: 0 for one that is not.
    int LevelInPlay(std::string_view consID) const;
    const TicketGateMetaModel* NextItemModel(const TicketGateMetaModel* model) const;
    const TicketGateMetaModel* NextItemModelForConsID(std::string_view consID);
    int MaxLevelForFunctionKey(std::string_view key) const;
    /// Empty for none.
    static std::string FunctionKeyForConsID(std::string_view consID);

    bool IsTicketGateUpgradeEnable(std::string_view consID) { return NextItemModelForConsID(consID) != nullptr; }
    bool TryUpgradeTicketGateWithDiamond(std::string_view consID);
    void TryUpgradeTicketGateByWatchAD(std::string_view consID);
    /// One count for all gates.
    int WatchedADCount() const { return gateWatchedADCount_; }

    // What the gates' income is worked out from.

    int TicketGateCount() const { return static_cast<int>(ticketGateModels_.size()); }
    static TicketGateTag ChooseTagWithFunctionKey(std::string_view key);
    /// The gate's lanes, and those of all gates in play.
    static int SingleGateCheckInCount(std::string_view key);
    int TotalCheckInCount() const;
    /// 0 for a gate that is not in play.
    std::int64_t CoinCapacity(const ConstructionItemModel& itemModel) const;

    // The visitors' way in and out.

    /// The queue spot of a lane, with every lane in play equally likely.
    NPCModel::DestinationModel OnJudgeNpcPrepareQueueDestinationModel() const;
    /// Somewhere behind the way out.
    static Vec3 LeaveStartPosition();
    /// Each takes a visitor that has reached its step, leads it through the gates and sends it on.
    static void OnNpcEnteredQueue(NPCPresenter& visitor);
    static void OnNPCNeedExit(NPCPresenter& visitor);

private:
    void LoadLevels();
    /// Null unless the gate was saved at a level that it has.
    const TicketGateMetaModel* SavedRow(std::string_view key) const;
    const TicketGateMetaModel* Row(std::string_view key, int level) const;
    /// Raises every gate through the levels that the watched ads have earned.
    void RefreshGateSavedDict();
    void CountWatchedAD();
    TicketGateTag ChooseRandomTag() const;

    Table<Table<TicketGateMetaModel>> baseTicketGateDataDict_; ///< by function key, then by level
    Table<const TicketGateMetaModel*> ticketGateModels_;       ///< the gates in play, oldest first
    Table<int> savedLevels_; ///< as at launch, so that a gate whose building was lost from the save keeps its level
    int gateWatchedADCount_ = 0;
};

/// The park's own.
TicketGateManager& Gates();

} // namespace TWGame
