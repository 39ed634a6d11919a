#pragma once

#include "app/Table.h"
#include "economy/ledger/LevelInfoModel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace TWGame {

/// The player's level and the experience gathered within it. Experience comes from the coins spent on the park.
class LevelManager : public Engine::Tracked {
public:
    struct Keys {
        static constexpr char LEVEL_KEY[] = "TW.StorageKeys.LevelManager.LEVEL_KEY";
        static constexpr char EXP_KEY[] = "TW.StorageKeys.LevelManager.EXP_KEY";
        static constexpr char OWED_LEVELS_KEY[] = "TW.StorageKeys.LevelManager.OWED_LEVELS_KEY";
    };

    static constexpr std::int64_t kCoinsPerExp = 25;

    Engine::Event<int> OnLevelChanged;
    Engine::Event<std::int64_t> OnExpChanged;

    void Awake();
    void Save() const;

    /// Can be read before the manager wakes.
    int Level() const;
    std::int64_t Exp() const { return exp_; }
    /// The experience needed to leave this level; beyond reach at a level that the table lacks.
    std::int64_t CurrentLvMaxExp() const;
    /// Null for a level that the table lacks.
    const LevelInfoModel* LevelInfo(int level) const;

    /// Raises the level by one at most; a surplus waits for the next gain.
    void IncreaseExp(std::int64_t value);
    void ConsumedCoinExchangeExp(std::int64_t coin) { IncreaseExp(coin / kCoinsPerExp); }

    /// Shows the level-ups whose rewards were still unclaimed when the game last ended.
    void CelebrateOwedLevels() const;
    void RewardClaimed(int level) { std::erase(owedLevels_, level); }

private:
    void LevelUP();

    Table<LevelInfoModel> levelInfos_;
    int level_ = 0; ///< 0 until it is loaded
    std::int64_t exp_ = 0;
    std::vector<int> owedLevels_; ///< reached, but the reward not yet taken; oldest first
};

} // namespace TWGame
