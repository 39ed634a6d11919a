/*
 * Builds the scene behind the splash screen: an islet with scenery, sea, shore and dinosaurs, and
 * a camera. Everything hangs from one "Poster" object far from the origin, so all positions here
 * are relative to it and the whole picture moves with it. The islet's heights, the waterline and
 * the places of the dinosaurs are separate numbers that have to agree.
 */
#include "content/splash/Poster.h"

#include "content/island/Scenery.h"
#include "content/kit/Model.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Sea.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Vec3 kOutOfSightOfThePark{0, 0, -2000};
constexpr float kLawnHeight = 2;

struct Sitter {
    const char* key;
    Vec3 place;
    float heading;
    float scale;
};

// Places are x, height and z. The first four stand on the lawn, while the pteranodon hangs in the
// air, 11 above it.
constexpr Sitter kSitters[] = {{"Dinos/brachiosaurus", {3.5f, kLawnHeight, 6}, 235, 0.85f},
                               {"Dinos/tyrannosaurus", {-4.6f, kLawnHeight, 1}, 125, 0.85f},
                               {"Dinos/triceratops", {2.2f, kLawnHeight, -4.5f}, 215, 1},
                               {"Dinos/compsognathus", {-2.8f, kLawnHeight, -6.2f}, 140, 1},
                               {"Dinos/pteranodon", {-5, 13, 8}, 150, 1.1f}};

Model Islet() {
    Model model;
    // Points are radius and height. The slope passes height 0 at a radius of 12.1, close to the 12
    // that Waterline uses, so a change of profile calls for a change there.
    model.Lathe({{12.6f, -0.5f}, {11.6f, 0.5f}, {10.4f, 0.7f}}, Palette::Sand, 14).Roughen(0.25f).Dapple(0.03f);
    // No overhang: seen from so low, its shadow would be saw-toothed.
    const auto turfed = [](int band, int) { return band == 0 ? Palette::Cliff : Palette::Grass; };
    model.Lathe({{10.9f, 0.5f}, {10.5f, 1.4f}, {10.3f, 1.8f}, {9.9f, kLawnHeight}}, turfed, 14).Dapple(0.03f);
    const Island::Placement scenery[] = {
        {"palm", {-7.6f, 5}, 20, 1.3f},     {"palm", {-4, 8.4f}, 140, 1.1f},        {"palm", {8, 3.4f}, 250, 1.15f},
        {"tree_fern", {-0.5f, 8.6f}, 0, 1}, {"hibiscus", {-7.4f, -2}, 0, 1},        {"cycad", {7.2f, -2}, 40, 1},
        {"fern", {-5.6f, -6}, 0, 0.9f},     {"mossy_rock", {5.6f, -6.6f}, 0, 0.6f}, {"poppies", {-0.6f, -8.4f}, 0, 1},
        {"daisies", {2.8f, -8.4f}, 0, 1},   {"buttercups", {-1.4f, -1}, 0, 1},      {"tuft", {-3.8f, -8.2f}, 0, 1}};
    for (const Island::Placement& placement : scenery)
        Island::Place(model, placement, kLawnHeight);
    // Lies on the beach instead of the lawn: it is about 11.35 from the centre, where the sand
    // slopes at a height of roughly 0.54, so 0.58 puts it just on top.
    Island::Place(model, {"starfish", {-3, -10.95f}, 20, 0.8f}, 0.58f);
    return model;
}

/// The round beach, as rectangles with their corners on it.
std::vector<Rect> Waterline() {
    constexpr float kRadius = 12;
    std::vector<Rect> land;
    // Eight centred rectangles together approximate the disc, from about 4.2 by 23.6 at 10 degrees
    // to the reverse at 80. At 0 and 90 degrees a rectangle would have no width, so both are left
    // out.
    for (int degrees = 10; degrees < 90; degrees += 10) {
        const Vec3 corner = Euler(0, static_cast<float>(degrees), 0) * kForward * kRadius;
        land.push_back({{-corner.x, -corner.z}, {corner.x, corner.z}});
    }
    return land;
}

} // namespace

void AddPoster(Object& scene) {
    Object& poster = scene.AddChild("Poster", kOutOfSightOfThePark);
    poster.Add<Sea>();
    poster.Add<Shore>(Waterline());
    AttachModel(poster.AddChild("Islet"), "Splash/Islet", Islet);
    for (const Sitter& sitter : kSitters) {
        Instantiate(sitter.key, &poster)
            .SetLocalPosition(sitter.place)
            .SetLocalEuler({0, sitter.heading, 0})
            .SetLocalScale(sitter.scale);
    }

    constexpr int kAfterThePark = 10;
    poster.AddChild("Camera", {0, 11, -42}).SetLocalEuler({4, 0, 0}).Add<Camera>().depth = kAfterThePark;
}

} // namespace Content
