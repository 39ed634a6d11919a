#include "content/island/Seascape.h"

#include "app/storage/StaticTable.h"
#include "content/island/IslandPlan.h"
#include "content/island/Landscape.h"
#include "content/island/Scenery.h"
#include "content/kit/Models.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Content::Island {
namespace {

constexpr float kIsletTop = 1.7F;
constexpr int kShoalPattern = 5;         ///< of every five grounds, two have a sandbank and one a reef
constexpr float kSmallestGreenIslet = 3; ///< a smaller one is bare rock
constexpr float kShoalOffMiddle = 0.5F;  ///< of the room a shoal has, how far it keeps from a ground's middle lines

/// A row of "Data/IsletItems".
struct Islet {
    Vec3 at{0};
    float radius = 1;
    float scale = 1;
    std::string landscape;
    std::string landmark; ///< a kind of scenery for its middle, or empty

    void Members(auto& member) {
        member("x", at.x);
        member("z", at.z);
        member("radius", radius);
        member("scale", scale);
        member("landscape", landscape);
        member("landmark", landmark);
    }
};

Vec2 Bearing(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

/// Three rectangles make a round enough outline for the foam.
std::vector<Rect> RoundOutline(float radius) {
    return {Rect::FromCenter(Vec2(0), radius * Vec2(1.9F, 0.8F)), Rect::FromCenter(Vec2(0), Vec2(radius * 1.46F)),
            Rect::FromCenter(Vec2(0), radius * Vec2(0.8F, 1.9F))};
}

Model ReefModel(float r, int seed) {
    Model model;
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
        ToMesh(islet.radius < kSmallestGreenIslet ? ReefModel(islet.radius, seed) : IsletModel(islet, seed)));
    object.Add<Engine::Shore>(RoundOutline(islet.radius));
}

Model SandbankModel(float radius, const Landscape& look, Engine::Random& random) {
    Model model;
    model.Lathe({{radius * 1.2F, -0.3F}, {radius * 0.65F, 0.4F}, {0, 0.55F}}, look.beach, 9)
        .Scale(1, 5, 1)
        .Roughen(radius * 0.12F, random.Range(0, 100))
        .Scale(1, 0.2F, 1)
        .Dapple(0.02F);
    const std::array<std::string_view, 4> finds{"ribs", "rock", "log", "ribs"};
    Place(model, {std::string(random.Pick(finds)), {-radius * 0.3F, 0}, random.Range(0.0F, 360.0F), 1.1F}, 0.4F);
    Place(model, {std::string(random.Pick(look.terrain.flora.middling)), {radius * 0.3F, 0.6F}}, 0.4F);
    Place(model, {"starfish", {radius * 0.2F, -radius * 0.35F}}, 0.42F);
    return model;
}

/// Now and then a sandbank or a reef where a ground is still to come, so that the water beyond the park is not bare. It
/// is low and small enough to be buried when the ground rises.
void AddShoal(Engine::Object& parent, const GroundPlan& ground) {
    Engine::Random random(ground.Seed());
    const int pattern = (ground.row * 2 + ground.column + kShoalPattern) % kShoalPattern;
    if (pattern % 2 == 1)
        return;
    const bool reef = pattern == 2;
    const float radius = reef ? random.Range(1.2F, 1.8F) : random.Range(2.6F, 4.4F);
    const Model model =
        reef ? ReefModel(radius, ground.Seed()) : SandbankModel(radius, LandscapeNamed(ground.landscape), random);
    // Off the ground's middle lines, on which its price boards stand and along which the guide's arrow points at
    // them: a rock under the arrow reads as what it points at.
    const float room = kHalfTile - radius * 1.4F;
    const float side = random.Range(0, 2) == 0 ? -1.0F : 1.0F;
    const Vec2 offset{side * random.Range(room * kShoalOffMiddle, room), random.Range(room * kShoalOffMiddle, room)};
    Engine::Object& shoal = parent.AddChild("Shoal", AtHeight(XZ(ground.Origin()) + offset, 0));
    shoal.Add<Engine::MeshRenderer>(ToMesh(model)).castsShadow = false;
    shoal.Add<Engine::Shore>(RoundOutline(radius));
}

} // namespace

void AddSeascape(Engine::Object& parent) {
    parent.AddChild("Sea").Add<Engine::Sea>();
    for (const auto& [name, islet] : TWGame::LoadTable<Islet>("Data/IsletItems"))
        AddIslet(parent, name, islet);
    for (const GroundPlan& ground : Engine::Service<IslandPlan>().Grounds()) {
        if (ground.form == Form::Plain && !ground.pier)
            AddShoal(parent, ground);
    }
}

} // namespace Content::Island
