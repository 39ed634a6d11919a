/*
 * Gives coloured shapes to the parts of a building that have none to show, and to the arrow over
 * the picked thing. Each is put together as one Model, then turned into a mesh whose renderer
 * casts no shadow.
 */
#include "layout/Markers.h"

#include "content/kit/Model.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Layout {

using namespace Content;

namespace {

void Show(Engine::Object& object, const Model& model) {
    object.Add<Engine::MeshRenderer>(ToMesh(model)).castsShadow = false;
}

} // namespace

void AddMarker(Engine::Object& part, MarkerKind kind, float radius) {
    Model model;
    if (kind == MarkerKind::PriceBoard) {
        model.Box({2.6f, 0.3f, 2.6f}, Palette::Orange, 0.1f);
        model.Spike({0, 0.3f, 0}, {0, 0.3f, 1.2f}, 0.4f, Palette::White);
    } else if (kind == MarkerKind::Billboard) {
        model.Box({2.4f, 1.2f, 0.2f}, Palette::White, 0.08f);
    } else {
        // Both kinds left are volumes, and the only ones that use `radius`: the ring shows their
        // reach, the ball their middle.
        const Color color = kind == MarkerKind::Interaction ? Palette::Green : Palette::Blue;
        model.Torus(radius, 0.1f, color, 28, 4);
        model.Ball(0.35f, color);
    }
    Show(part, model);
}

void AddSelectionArrow(Engine::Object& object) {
    Model model;
    // The spike ends at 0.4, just above the object's position.
    model.Spike({0, 2.4f, 0}, {0, 0.4f, 0}, 0.8f, Palette::Rose, 8);
    model.Rod({0, 2.4f, 0}, {0, 13, 0}, 0.2f, Palette::Rose);
    Show(object, model);
}

} // namespace Layout
