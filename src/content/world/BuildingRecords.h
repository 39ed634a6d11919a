/*
 * Describes one table row per building as plain structs that list their own columns. A `Members`
 * template takes a callable and hands it a column name with a reference to the matching field, so
 * one list can serve whatever walks the row. `PiecePose` is the shared part: the structs that hold
 * one either pass the callable on to it or spell out its columns under a prefix.
 */
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// The rows of "Data/BuildingItems": where the parts of each building's template go. tarnwick-layout writes them.
namespace Content {

inline constexpr char kBuildingModels[] = "Models/Constructions/";

/// A place and a turn in a building's space.
struct PiecePose {
    Engine::Vec3 position{0};
    Engine::Quat rotation = Engine::kNoRotation;

    void Members(auto& member) {
        member("x", position.x);
        member("y", position.y);
        member("z", position.z);
        member("rotationX", rotation.x);
        member("rotationY", rotation.y);
        member("rotationZ", rotation.z);
        member("rotationW", rotation.w);
    }
};

struct MetaDataBuildingObjModel {
    std::string objID; ///< the model's name under kBuildingModels
    PiecePose pose;

    void Members(auto& member) {
        member("objID", objID);
        // Puts the pose's seven columns beside `objID` instead of in a nested record, so no other
        // column here may be called `x` or `rotationX`.
        pose.Members(member);
    }
};

/// A capsule-shaped volume or, with no size, a billboard.
struct FuncTriggerObjModel {
    enum class Axis { X, Y, Z };

    PiecePose pose;
    float colliderRadius = 0;
    // Counts the round ends: a height of twice the radius makes a ball.
    float colliderHeight = 0;
    // Measured in the space of `pose`, before the capsule is laid along `colliderDirection`.
    Engine::Vec3 colliderCenter{0};
    Axis colliderDirection = Axis::X;

    void Members(auto& member) {
        pose.Members(member);
        member("colliderRadius", colliderRadius);
        member("colliderHeight", colliderHeight);
        member("colliderCenterX", colliderCenter.x);
        member("colliderCenterY", colliderCenter.y);
        member("colliderCenterZ", colliderCenter.z);
        member("colliderDirection", colliderDirection);
    }
};

struct MetaDataBuildingModel {
    std::string buildingID;
    std::vector<MetaDataBuildingObjModel> buildingChildren;
    Engine::Vec3 position{0};
    PiecePose trigger; ///< of the price board
    // An empty one makes no object, and hooks then find a null pointer in its place.
    std::optional<FuncTriggerObjModel> interactionTriggerObjModel;
    std::optional<FuncTriggerObjModel> infoTriggerObjModel;
    std::optional<FuncTriggerObjModel> consBillboardObjModel;
    std::optional<FuncTriggerObjModel> consBillboardAnimationObjModel;
    std::optional<FuncTriggerObjModel> consBillboardCanvasObjModel;

    void Members(auto& member) {
        member("id", buildingID);
        member("building_childrens", buildingChildren);
        member("x", position.x);
        member("y", position.y);
        member("z", position.z);
        // Spelled out with a prefix, since `trigger.Members` would claim `x`, `y` and `z`, which
        // `position` already uses.
        member("trigger_x", trigger.position.x);
        member("trigger_y", trigger.position.y);
        member("trigger_z", trigger.position.z);
        member("trigger_rotation_x", trigger.rotation.x);
        member("trigger_rotation_y", trigger.rotation.y);
        member("trigger_rotation_z", trigger.rotation.z);
        member("trigger_rotation_w", trigger.rotation.w);
        member("interaction_model", interactionTriggerObjModel);
        member("info_model", infoTriggerObjModel);
        member("cons_billboard_model", consBillboardObjModel);
        member("cons_billboard_collectionAnimation_model", consBillboardAnimationObjModel);
        member("cons_billboard_canvas_model", consBillboardCanvasObjModel);
    }
};

} // namespace Content
