#include "content/splash/Poster.h"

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

constexpr Sitter kSitters[] = {{"Dinos/brachiosaurus", {3.5f, kLawnHeight, 6}, 235, 0.85f},
                               {"Dinos/tyrannosaurus", {-4.6f, kLawnHeight, 2}, 140, 0.62f},
                               {"Dinos/triceratops", {2.2f, kLawnHeight, -4.5f}, 215, 1},
                               {"Dinos/compsognathus", {-2.8f, kLawnHeight, -6.2f}, 140, 1},
                               {"Dinos/pteranodon", {-5, 12, 8}, 130, 0.8f}};

Model Islet() {
    Model model;
    model.Lathe({{12.6f, -0.5f}, {11.6f, 0.5f}, {10.4f, 0.7f}}, Palette::Sand, 14).Roughen(0.25f).Dapple(0.03f);
    model.Lathe({{10.2f, 0.5f}, {10, 1.5f}}, Palette::Cliff, 14);
    model.Lathe({{10.3f, 1.4f}, {10.3f, 1.8f}, {9.9f, kLawnHeight}}, Palette::Grass, 14).Dapple(0.03f);
    return model;
}

} // namespace

void AddPoster(Object& scene) {
    Object& poster = scene.AddChild("Poster", kOutOfSightOfThePark);
    poster.Add<Sea>();
    poster.Add<Shore>(std::vector<Rect>{{{-11, -5}, {11, 5}}, {{-8.5f, -8.5f}, {8.5f, 8.5f}}, {{-5, -11}, {5, 11}}});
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
