#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ZOLM::TWGame::Model {

/// A type of prop: its row of "Data/DropPropsTypeItems", and which of its spots are taken.
struct SingleTypePropsModel {
    struct PropRateModel {
        std::string MetaID;
        float Percentage = 0; ///< its share of the draws, from 0 to 1

        void Members(auto& member) {
            member("meta_id", MetaID);
            member("percentage", Percentage);
        }
    };

    std::vector<PropRateModel> props;
    int CD = 0; ///< seconds between two spawns
    std::vector<std::string> createPositionsStr;
    int MaxCount = 0;

    std::vector<Engine::Vec3> CreatePositions;
    std::set<int> CreatedPositionIndexes;
    int LatestDestroyIndex = -1;
    std::optional<double> createTime; ///< of the last spawn, on the frame clock

    /// Fills CreatePositions. Throws for a text that is not a point.
    void ParsePositions();
    bool IsCoolingDown() const;
    bool IsFull() const;
    /// The kind that a draw from 0 to 1 gives; empty when it lies beyond all the shares.
    std::string KindFor(double draw) const;
    /// On open ground, unused, and not the one freed last.
    std::vector<int> FreeSpots() const;

    void Members(auto& member) {
        member("props", props);
        member("cd", CD);
        member("create_positions", createPositionsStr);
        member("max_count", MaxCount);
    }
};

} // namespace ZOLM::TWGame::Model
