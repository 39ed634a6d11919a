#pragma once

#include <string>

namespace ZOLM::TWGame::Model {

/// A kind of prop: its row of "Data/DropPropsMetaData".
struct PropMetaModel {
    enum class RewardType { UnitProduction, UserSpeed };

    std::string ModelName;
    RewardType CurrentRewardType = RewardType::UnitProduction;
    float RewardParameter = 0; ///< seconds of the park's production, or the factor on the avatar's speed
    int RewardDuration = 0;    ///< seconds of speed
    std::string DescriptionKey;

    void Members(auto& member) {
        member("model_name", ModelName);
        member("reward_type", CurrentRewardType);
        member("reward_parameter", RewardParameter);
        member("reward_duration", RewardDuration);
        member("description_key", DescriptionKey);
    }
};

/// One prop that lies in the park.
struct PropModel {
    std::string ID;
    PropMetaModel MetaModel;
    std::string SingleTypePropsModelID;
    int PositionIndex = 0; ///< among the spots of its type
    bool NeedAD = true;
};

} // namespace ZOLM::TWGame::Model

namespace TWGame {
using ZOLM::TWGame::Model::PropMetaModel;
using ZOLM::TWGame::Model::PropModel;
} // namespace TWGame
