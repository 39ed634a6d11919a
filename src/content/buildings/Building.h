#pragma once

#include "content/kit/Model.h"

#include <functional>
#include <string>
#include <vector>

namespace Content::Buildings {

/// A building in the making, standing on y = 0 in the middle of its plot. Its three parts drop into place one after the
/// other when it is bought. Each is a draw; one that is left empty is left out.
struct Building {
    struct Solid {
        Vec3 foot; ///< the middle of its underside
        Vec3 size;
        bool round = false; ///< a drum, `size.x` across its flats
        float turn = 0;     ///< of a box about y, in degrees
    };

    Model body;
    /// The plot's paving and what furnishes its yard: low things that the way may run over. It drops in with the body,
    /// and is drawn apart from it, so that where the way runs across the plot the walls stay whole.
    Model yard;
    Model roof;
    Model crown; ///< what it is known by
    /// What each level past the first adds, shown as the level is reached (a wharf's). They do not drop in.
    std::vector<Model> grandeur;
    /// What stops the avatar where it is drawn: the walls, and for what people walk into what they walk round. A
    /// building without any stops it at the edge of its plot.
    std::vector<Solid> solids;
};

using BuildingRecipe = std::function<void(Building&)>;

/// Registers a template under any key. The recipe runs when it is first asked for.
void AddBuildingTemplate(const std::string& key, BuildingRecipe recipe);

/// Registers the model that "Data/BuildingItems" calls `name`.
void AddBuilding(const std::string& name, BuildingRecipe recipe);

} // namespace Content::Buildings
