#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "visitors/wharves/WharfMetaModel.h"
#include "visitors/wharves/WharfTag.h"

#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

struct NPCMetaData;

/// The levels of the three wharves, bought with diamonds or reached by watching ads. The kinds of visitor that they
/// unlock decide who arrives, and set the flow from which every gate, shop and nest earns. A wharf is addressed by its
/// construction id; the records given out are rows of the table, and stay put for the whole game.
class WharfManager : public Tracked {
public:
    using WharfTag = TWGame::WharfTag;

    struct Keys {
        static constexpr char SAVED_LEVEL_KEY[] = "TW.StorageKeys.WharfManager.SAVED_LEVEL_KEY";
        static constexpr char UNLOCK_WHARF_WATCHED_AD_COUNT_KEY[] =
            "TW.StorageKeys.WharfManager.UNLOCK_WHARF_WATCHED_AD_COUNT_KEY";
    };

    static constexpr char BASIC_WHARF_1[] = "wharf_1";

    /// After NPCManager::LoadData.
    void Awake();
    bool Save() const;

    // The flow of visitors.

    float NPCTotalCountPerMin = 0;
    float NPCAvgRate = 0;
    std::vector<std::string> IsAbleToGenerateNPCStrs; ///< the five best kinds unlocked, best first

    void RefreshTotalNpcRate();
    void RefreshIsAbleToGenerateNPCStrs();
    WharfTag ChooseRandomWharfTag() const;
    static WharfTag ChooseTagWithFunctionKey(std::string_view key);

    // Levels. Null stands for no such wharf, level or kind.

    /// A wharf's construction has been unlocked.
    const WharfMetaModel* TryCreateAndSaveWharfDataForConstructionID(std::string_view consID);
    /// The current level. Asking builds a wharf that is not built yet.
    const WharfMetaModel* ItemModel(std::string_view consID);
    /// The current level without building a wharf: 0 for one that is not built.
    int LevelBuilt(std::string_view consID) const;
    const WharfMetaModel* NextItemModel(const WharfMetaModel* record) const;
    const WharfMetaModel* NextItemModelWithConsID(std::string_view consID) { return NextItemModel(ItemModel(consID)); }
    /// The next level that brings a new kind.
    const WharfMetaModel* NextUnlockNpcItemModel(std::string_view consID);
    int MaxLevelForFunctionKey(std::string_view key) const;
    /// Empty for none.
    static std::string FunctionKeyForConsID(std::string_view consID);

    /// The kinds that this wharf has brought so far, earliest first.
    std::vector<const NPCMetaData*> UnlockedNPCMetaData(std::string_view consID);
    static const NPCMetaData* NPCMetaDataForID(std::string_view id);

    bool IsWharfUpgradeEnable(std::string_view consID) { return NextItemModelWithConsID(consID) != nullptr; }
    bool TryUpgradeWharf(std::string_view consID);
    bool UpgradeWharfWithDiamondFor(std::string_view consID);
    void TryUpgradeWharfByWatchAD(std::string_view consID);
    /// One count for all wharves.
    int WatchedADCount() const { return wharfWatchedADCount_; }

private:
    const WharfMetaModel* Row(std::string_view key, int level) const;
    void LoadLevels();
    void CountWatchedAd();
    void Reach(const WharfMetaModel& level);
    void RefreshWharfSavedDict();

    // In WharfFlow.cpp, with all else that deals with the kinds of visitor.
    void RefreshFlow();
    std::vector<std::string> KindsUpTo(const WharfMetaModel& record, int fromLevel = 0) const;
    std::vector<const NPCMetaData*> BestKinds() const;

    void InitializeWharfSegments();
    void RemoveWharfSegment(const std::string& key);

    Table<Table<WharfMetaModel>> baseWharfDataDict_; ///< by function key, then by level
    Table<const WharfMetaModel*> currentSavedDict_;  ///< the wharves that are built
    Table<Ref<Object>> wharfSegmentObjectDictionary_;
    int wharfWatchedADCount_ = 0;
};

/// The running park's.
WharfManager& Wharves();

} // namespace TWGame
