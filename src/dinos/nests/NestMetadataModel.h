#pragma once

#include "world/grounds/GroundTypes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TWGame {

/// An enclosure of one to eight grounds: one row of "Data/NestMetadata".
struct NestMetadataModel {
    static constexpr std::array kGroundMembers{"init_ground_id", "ground_id_2", "ground_id_3", "ground_id_4",
                                               "ground_id_5",    "ground_id_6", "ground_id_7", "ground_id_8"};

    std::string nestID;
    int groundCount = 0;
    std::string name;                                         ///< the text id of its name
    bool dedicated = false;                                   ///< while empty, it takes only the species that name it
    std::array<std::string, kGroundMembers.size()> groundIDs; ///< the unused ones are empty
    GroundPartType Part = GroundPartType::Part1;
    std::int64_t CoinCapacity = 0;
    int Rate = 0; ///< its weight as a destination for visitors

    int TotalRelatedGrounds() const {
        return static_cast<int>(std::ranges::count_if(groundIDs, [](const std::string& id) { return !id.empty(); }));
    }

    bool HasGround(std::string_view groundID) const {
        return !groundID.empty() && std::ranges::find(groundIDs, groundID) != groundIDs.end();
    }

    void Members(auto& member) {
        member("id", nestID);
        member("ground_count", groundCount);
        member("name", name);
        member("dedicated", dedicated);
        for (std::size_t i = 0; i < groundIDs.size(); ++i)
            member(kGroundMembers[i], groundIDs[i]);
        member("part", Part);
        member("coin_capacity", CoinCapacity);
        member("rate", Rate);
    }
};

} // namespace TWGame
