/*
 * Turns the table's reward text into an enumerator; the match is exact, and an empty or unknown
 * text gives None.
 */
#include "economy/ledger/LevelInfoModel.h"

namespace TWGame {

LevelInfoModel::RewardType LevelInfoModel::CurrentLevelRewardType() const {
    if (rewardType == "dino")
        return RewardType::Dino;
    if (rewardType == "coin")
        return RewardType::Coin;
    return rewardType == "diamond" ? RewardType::Diamond : RewardType::None;
}

} // namespace TWGame
