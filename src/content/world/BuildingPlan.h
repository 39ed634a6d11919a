#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Content {

/// Something that a row of "Data/BuildingItems" puts in a building's space: a model, a volume or a billboard.
struct BuildingPiece {
    std::string model; ///< its name under "Models/Constructions/"
    Engine::Vec3 position{0};
    Engine::Quat rotation = Engine::kNoRotation;
    float radius = 0; ///< of a volume, which is an upright capsule
    float height = 0;

    void Members(auto& member) {
        member("objID", model);
        member("x", position.x);
        member("y", position.y);
        member("z", position.z);
        member("rotationX", rotation.x);
        member("rotationY", rotation.y);
        member("rotationZ", rotation.z);
        member("rotationW", rotation.w);
        member("colliderRadius", radius);
        member("colliderHeight", height);
    }
};

/// A row of "Data/BuildingItems": where the parts of one building's template go.
struct BuildingPlan {
    std::vector<BuildingPiece> models;
    Engine::Vec3 priceBoard{0};
    std::optional<BuildingPiece> interactionTrigger;
    std::optional<BuildingPiece> infoTrigger;
    std::optional<BuildingPiece> billboard;

    void Members(auto& member) {
        member("building_childrens", models);
        member("trigger_x", priceBoard.x);
        member("trigger_y", priceBoard.y);
        member("trigger_z", priceBoard.z);
        member("interaction_model", interactionTrigger);
        member("info_model", infoTrigger);
        member("cons_billboard_model", billboard);
    }
};

} // namespace Content
