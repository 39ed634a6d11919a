#pragma once

namespace TWGame {

/// What wearing a costume is worth.
struct CostumeTerms {
    int duration;  ///< seconds
    int distance;  ///< visitors nearer than this stop and pay
    float payRate; ///< factor of their coins
    int maxPayers; ///< in one round; the rest only go through the motions
};

inline constexpr CostumeTerms kNormalCostume{.duration = 25, .distance = 7, .payRate = 1, .maxPayers = 20};
inline constexpr CostumeTerms kSeniorCostume{.duration = 30, .distance = 15, .payRate = 2.5f, .maxPayers = 50};

} // namespace TWGame
