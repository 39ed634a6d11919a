#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// Draws the world as seen along its object's +z axis. Every active camera draws each frame, lowest depth first, and
// the overlays go on top. Screen positions are pixels from the bottom left, viewport positions run from 0 to 1, and
// the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    enum class Clear {
        Sky,   // the sky of the Environment, into whose haze distant things fade
        Color, // `background`
        Depth, // keeps the picture of the cameras before it
    };

    // The camera on the active object tagged kMainTag, or none.
    static Ref<Camera> Main();

    float fieldOfView = 45; // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5; // half the height in view
    float nearPlane = 1;
    float farPlane = 1000;
    uint32_t cullingMask = ~0U; // bit n shows layer n
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0, 1};
    // Moves the picture across the screen, as a share of its width and height, without moving the eye: what the
    // camera sees stays the same, only framed off its middle.
    Vec2 lensShift{0};
    // Draws the picture smaller or larger about the middle of the screen, before the shift, without moving the eye:
    // below 1 it frames more of what lies round what it looks at, as a wider lens would.
    float lensZoom = 1;

    // What must stay in view: a point, a line from `from` to `to` such as a figure's middle from its feet to its head,
    // or a flat face, that line widened by `across` to each side. Whatever solid this camera draws between its eye and
    // that fades, but for what stands at or below the subject, and it comes back once the way is clear. A face behind a
    // figure may say what of the figure is drawn within it, in the world and three corners to a triangle: then only
    // what is drawn over one of those triangles fades, and not what shows beside the figure, nor what stands behind it.
    // Without `fadesFigures`, a figure in the way (a JointedRenderer, and what hangs from its joints) stays whole: one
    // walks off by itself, so a mark on the ground is kept in sight against what is built only. With `clears`, what
    // is in the way is not drawn at all, as for a close-up, where a bush half seen through would half hide the subject.
    struct Sight {
        Vec3 from{0};
        Vec3 to{0};
        Ref<const Object> subject{};
        Vec3 across{0};
        std::vector<Vec3> drawn{};
        bool fadesFigures = true;
        bool clears = false;
        // What rises no higher than this above `from`, or for a face that names what is drawn of a figure above the
        // lowest of that, is what its subject stands among, as a kerb by a figure's feet, and is not in the way. So a
        // line, or the face of a figure's legs, may start at the soles, where a string drawn over the shoes is in the
        // way, while the kerb beside them is not. For a line less than 0.15 counts as 0.15.
        float standsAmong = 0;
        // For a face that names what is drawn of a figure: what lies wholly this high above the lowest of that hangs
        // over it, as bunting over a lane does over a figure's feet, and fades for less of it
        // (`SightLines::kHangsAShare`). 0 for none.
        float hangsOver = 0;
        // For a face that names what is drawn of a figure: the share of it that one thing must hide to fade, if not
        // `SightLines::kHidesAShare`.
        float hidesAShare = 0;
    };
    std::vector<Sight> keepInSight;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
};

} // namespace Engine
