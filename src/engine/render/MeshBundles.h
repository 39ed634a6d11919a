#pragma once

#include "engine/render/Visuals.h"

#include <map>
#include <span>
#include <vector>

namespace Engine {

// A tile and its coasts, or the storeys of a building, are separate meshes so that each can appear or move by itself.
// While they stand together they are drawn as one: this joins them, and keeps what it has joined while it is in use.
class MeshBundles {
public:
    // The same things to draw, with each run of solid meshes that share a place and a material made one.
    std::vector<PlacedMesh> Bundle(std::span<const PlacedMesh* const> meshes);

    void EndFrame();

private:
    struct Kept {
        MeshPtr mesh;
        int idleFrames = 0;
    };

    PlacedMesh Join(std::span<const PlacedMesh* const> run);

    std::map<std::vector<MeshPtr>, Kept> kept_;
};

} // namespace Engine
