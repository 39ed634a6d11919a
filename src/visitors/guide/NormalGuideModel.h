#pragma once

#include "engine/core/Math.h"
#include "world/grounds/GroundTypes.h"

#include <cstdint>
#include <optional>

namespace TWGame {

struct ConstructionItemModel;
struct GroundItemModel;

/// Something that the arrow may send the player to: a thing to buy, or a bank.
struct NormalGuideModel {
    enum class ModelType { ConstructionUnlock, GroundUnlock, GroundUpgrade, Bank };

    ModelType modelType = ModelType::ConstructionUnlock;
    const ConstructionItemModel* consModel = nullptr;
    const GroundItemModel* groundModel = nullptr;
    GroundPartType partType = GroundPartType::Part1; ///< of a bank

    /// What has the least still to pay. On a tie an upgrade comes before a ground, and a ground before a building.
    static std::optional<NormalGuideModel> Cheapest();
    /// The same among what the balance covers.
    static std::optional<NormalGuideModel> CheapestAffordable();

    // These two are for things to buy.
    std::int64_t NeedCoin() const;
    bool IsFinished() const;

    /// Where the player has to stand; nothing while that place has no view.
    std::optional<Engine::Vec3> Position() const;
};

} // namespace TWGame
