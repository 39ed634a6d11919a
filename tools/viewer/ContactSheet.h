#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace Viewer {

/// There is a picture for every combination of template, state, time and heading.
struct SheetOptions {
    /// One that names no template stands for all that begin with it; "#" and a number after a gate's or a wharf's
    /// shows it with that many tiers of its levels' dressing.
    std::vector<std::string> keys;
    int cellSize = 400;
    int columns = 0; ///< 0 makes the sheet about square
    std::vector<float> yaws{215};
    float pitch = 22;
    float zoom = 1;
    std::vector<std::string> states{""};
    std::vector<std::string> parameters; ///< "name=value", or the name of a trigger
    std::vector<float> times{0};
    bool onSea = false;
    /// What is written over each picture, from the template's key; the model's own name when empty.
    std::function<std::string(const std::string& key)> caption;
};

/// Photographs the running game's templates, and prints the size and the triangle count of each.
Engine::Image DrawSheet(const SheetOptions& options);

} // namespace Viewer
