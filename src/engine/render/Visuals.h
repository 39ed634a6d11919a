#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace Engine {

class Camera;
class Component;
class Drawable;
class MeshRenderer;
class Object;
class Overlay;
class Sea;
struct View;

// A mesh where it stands in this frame.
struct PlacedMesh {
    MeshPtr mesh;
    std::span<const MaterialPtr> materials{};
    Mat4 matrix{1};
    Bounds bounds{};          // in the world
    std::vector<Mat4> pose{}; // a figure's joints, in place of `matrix`
    bool inView = true;       // false for one that is kept only for its shadow
    bool castsShadow = true;
    bool shadowInView = true;
    bool standsOverMarks = false;   // see `MeshRenderer`
    bool liesUnderFigures = false;  // see `MeshRenderer`
    MeshRenderer* source = nullptr; // the renderer that it comes from
};

// What there is to draw for one view, gathered from the scene. It holds until the scene next changes.
struct Visuals {
    std::vector<PlacedMesh> meshes;
    std::vector<Drawable*> drawables; // in the order to draw them
    const Sea* sea = nullptr;
    float seaLevel = 0;
    std::vector<Rect> land; // x and z, in the world

    // What a camera sees: of the `scenery` that `Viewers` found, the things on the layers of `mask`.
    static Visuals InWorld(const View& view, uint32_t mask, std::span<Component* const> scenery);
    // Everything at and below `root` that is not switched off there, whether or not `root` itself is in play.
    static Visuals Below(Object& root);

    // The corners of all triangles as they are posed now, in the world.
    std::vector<Vec3> Points() const;
};

// The running cameras and overlays, each in the order to draw them, and what the cameras may draw.
struct Viewers {
    std::vector<Camera*> cameras;
    std::vector<Overlay*> overlays;
    std::vector<Component*> scenery; // switched on, not below an overlay, in the order of the scene

    static Viewers InWorld();
};

} // namespace Engine
