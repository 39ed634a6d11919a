#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// A row of "Data/Level": what it takes to leave a level, and the reward for reaching it.
struct LevelInfoModel {
    enum class RewardType { None, Dino, Coin, Diamond };

    int level = 0;
    std::int64_t exp = 0; ///< needed to go on to the next level
    std::string rewardType;
    std::string rewardDinoID;
    std::string adRewardDinoID;
    int rewardCoin = 0;
    int adRewardCoin = 0;
    int rewardDiamond = 0;
    int adRewardDiamond = 0;

    RewardType CurrentLevelRewardType() const;

    void Members(auto& member) {
        member("level", level);
        member("exp", exp);
        member("reward_type", rewardType);
        member("reward_dino_id", rewardDinoID);
        member("ad_reward_dino_id", adRewardDinoID);
        member("reward_coin", rewardCoin);
        member("ad_reward_coin", adRewardCoin);
        member("reward_diamond", rewardDiamond);
        member("ad_reward_diamond", adRewardDiamond);
    }
};

} // namespace TWGame
