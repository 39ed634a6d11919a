#include "content/island/Seascape.h"

#include "content/island/Landscape.h"
#include "content/island/Scenery.h"
#include "content/kit/Models.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Object.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Content::Island {
namespace {

constexpr float kIsletTop = 1.7F;
constexpr float kSmallestGreenIslet = 3; ///< a smaller one is bare rock
constexpr int kClouds = 14;
constexpr float kCloudDistance = 430;

/// A row of "Data/IsletItems".
struct Islet {
    Vec3 at;
    float radius;
    float scale;
    std::string landscape;
    std::string landmark; ///< a kind of scenery for its middle, or empty
};

Vec2 Bearing(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

Model ReefModel(const Islet& islet, int seed) {
    Model model;
    const float r = islet.radius;
    Lump(model, {r * 1.5F, r * 1.4F, r * 1.3F}, Palette::Stone, seed).Top(Palette::StoneLight).At(0, -0.4F, 0);
    Lump(model, Vec3(r * 0.8F), Palette::StoneDark, seed + 1, 5).Top(Palette::Stone).At(r * 0.7F, -0.4F, -r * 0.45F);
    model.Group([&] { Place(model, {"rock", {-r * 0.8F, -r * 0.4F}}, -0.2F); })
        .Turn(0, static_cast<float>(seed * 70), 0);
    return model;
}

Model IsletModel(const Islet& islet, int seed) {
    const Landscape& look = LandscapeNamed(islet.landscape);
    const float r = islet.radius;
    Model model;
    const auto layered = [&](int band, int) {
        return std::array{look.beach, look.stratum, look.terrain.darkPatch, look.terrain.turf}.at(band);
    };
    model
        .Lathe({{r * 1.2F, -0.4F}, {r * 0.78F, 0.6F}, {r * 0.72F, 1.3F}, {r * 0.66F, kIsletTop}, {0, kIsletTop + 0.2F}},
               layered, 11)
        .Scale(1, 4, 1)
        .Roughen(r * 0.08F, seed)
        .Scale(1, 0.25F, 1)
        .Dapple(0.03F);
    if (!islet.landmark.empty())
        Place(model, {islet.landmark, Vec2(0)}, kIsletTop);

    // A spiral spreads the plants evenly, trees in the middle.
    constexpr float kGoldenAngle = 2.4F;
    Engine::Random random(seed);
    const Flora& flora = look.terrain.flora;
    const int plants = static_cast<int>(r * 1.6F);
    for (int i = islet.landmark.empty() ? 0 : plants / 2; i < plants; ++i) {
        const float out = std::sqrt((static_cast<float>(i) + 0.5F) / static_cast<float>(plants));
        const std::string_view kind =
            i < 2 ? flora.tall.front() : random.Pick(i * 3 < plants ? flora.tall : flora.middling);
        const Vec2 at = Bearing(kGoldenAngle * static_cast<float>(i + seed)) * out * r * 0.58F;
        Place(model, {std::string(kind), at, random.Range(0.0F, 360.0F), random.Range(0.75F, 1.05F)}, kIsletTop - 0.1F);
    }
    return model;
}

void AddIslet(Engine::Object& parent, const std::string& name, const Islet& islet) {
    const int seed = static_cast<int>(parent.Children().size());
    Engine::Object& object = parent.AddChild(name, islet.at).SetLocalScale(islet.scale);
    object.Add<Engine::MeshRenderer>(
        ToMesh(islet.radius < kSmallestGreenIslet ? ReefModel(islet, seed) : IsletModel(islet, seed)));
    // Three rectangles make a round enough outline for the foam.
    const float width = 2 * islet.radius;
    object.Add<Engine::Shore>(std::vector{Rect::FromCenter({}, width * Vec2(0.95F, 0.4F)),
                                          Rect::FromCenter({}, width * Vec2(0.73F)),
                                          Rect::FromCenter({}, width * Vec2(0.4F, 0.95F))});
}

/// Far out and low, where only the views that reach the horizon see them.
void AddClouds(Engine::Object& parent) {
    Engine::Random random(kClouds);
    const Engine::MaterialPtr unlit = Engine::MakeMaterial({.shading = Engine::Shading::Unlit});
    for (int i = 0; i < kClouds; ++i) {
        const float bearing = 2 * Engine::kPi * static_cast<float>(i) / kClouds;
        Engine::Object& cloud =
            parent.AddChild("Cloud", AtHeight(Bearing(bearing) * kCloudDistance, random.Range(28.0F, 75.0F)));
        cloud.SetLocalEuler({0, glm::degrees(bearing), 0}).SetLocalScale(random.Range(9.0F, 15.0F));
        Engine::MeshRenderer& renderer = AttachModel(cloud, "Island/Cloud", [] {
            Model model;
            model.Dome({1.3F, 1.25F, 1}, Engine::kWhite, 10);
            model.Dome({1.1F, 0.75F, 0.8F}, Engine::kWhite, 10).At(-1.4F, 0, 0);
            model.Dome({1.4F, 0.6F, 0.8F}, Engine::kWhite, 10).At(1.5F, 0, 0);
            return model;
        });
        renderer.materials = {unlit};
        renderer.castsShadow = false;
    }
}

} // namespace

void AddSeascape(Engine::Object& parent) {
    parent.AddChild("Sea").Add<Engine::Sea>();
    const Engine::Json islets = Engine::Json::parse(Engine::Service<Engine::Assets>().Text("Data/IsletItems"));
    for (const auto& [name, row] : islets.items()) {
        AddIslet(parent, name,
                 {{row.at("x").get<float>(), 0, row.at("z").get<float>()},
                  row.at("radius"),
                  row.value("scale", 1.0F),
                  row.value("landscape", ""),
                  row.value("landmark", "")});
    }
    AddClouds(parent);
}

} // namespace Content::Island
