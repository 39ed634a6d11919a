#pragma once

#include "dinos/nests/NestMetadataModel.h"

#include <cstdint>
#include <string>

namespace TWGame {

/// A nest: its row of the table, and what is saved of it.
struct NestModel {
    struct StorageModel {
        std::int64_t StoredCoin = 0;
        std::int64_t StoredDiamond = 0;
        int ConstructDecorateValue = 0; ///< what its buildings add to its decoration
        int NestGroundCompleteCount = 0;
        int SettledDinoType = 0; ///< 0 until the first dinosaur settles

        void Members(auto& member) {
            member("stored_coin", StoredCoin);
            member("stored_diamond", StoredDiamond);
            member("construct_decorate_value", ConstructDecorateValue);
            member("nest_ground_complete_count", NestGroundCompleteCount);
            member("settled_dino_type", SettledDinoType);
        }
    };

    std::string nestID;
    NestMetadataModel metadataModel;
    StorageModel CurrentStorageModel;

    /// It opens with the first of its grounds that is completed.
    bool IsUnlocked() const { return CurrentStorageModel.NestGroundCompleteCount > 0; }
};

} // namespace TWGame
