#include "content/dinos/models/DinoModels.h"

#include "content/dinos/models/Species.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace Content::Dinos;

namespace {

/// The colour that covers most of a model as the camera, which looks down, sees it: what a player knows it by at a
/// glance.
Color BodyColor(const Content::Model& model) {
    std::map<std::tuple<float, float, float>, float> areas;
    for (const Content::Model::Triangle& triangle : model.Triangles()) {
        const auto& [a, b, c] = triangle.corners;
        const float seenFromAbove = std::max(0.0f, glm::cross(b.position - a.position, c.position - a.position).y) / 2;
        areas[{triangle.color.r, triangle.color.g, triangle.color.b}] += seenFromAbove;
    }
    const auto& rgb = std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second; })->first;
    return {std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)};
}

/// How far apart two colours look to the eye: the distance between them in CIE L*a*b*.
float Difference(Color one, Color other) {
    const auto lab = [](Color color) {
        const auto linear = [](float c) { return c > 0.04045f ? std::pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f; };
        const Vec3 rgb(linear(color.r), linear(color.g), linear(color.b));
        const Vec3 xyz = Vec3(glm::dot(Vec3(0.4124f, 0.3576f, 0.1805f), rgb) / 0.95047f,
                              glm::dot(Vec3(0.2126f, 0.7152f, 0.0722f), rgb),
                              glm::dot(Vec3(0.0193f, 0.1192f, 0.9505f), rgb) / 1.08883f);
        const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
        return Vec3(116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z)));
    };
    return glm::distance(lab(one), lab(other));
}

class DinoModelsTest : public EngineTest {
protected:
    DinoModelsTest() {
        Content::RegisterSounds(assets);
        Content::RegisterDinoModels(assets);
    }

    nlohmann::json Table(std::string_view path) const { return nlohmann::json::parse(assets.Text(path)); }

    Assets& assets = Service<Assets>();
};

TEST_F(DinoModelsTest, EveryRowOfTheSpeciesTableHasItsModelIconsAndName) {
    constexpr float kLengthOfBodyType[] = {Length::kTiny, Length::kSmall, Length::kMedium, Length::kLarge,
                                           Length::kHuge};
    constexpr int kLastLandCategory = 2;
    const auto table = Table("Data/DinoMetadata");
    const auto english = Table("Localization/en");
    EXPECT_EQ(table.size(), AllSpecies().size());
    for (const auto& row : table) {
        const std::string path = row["path"];
        SCOPED_TRACE(path);
        const auto species = std::ranges::find(AllSpecies(), path, &Species::Key);
        ASSERT_NE(species, AllSpecies().end());
        EXPECT_NEAR(species->length / kLengthOfBodyType[row["body_type"].get<int>()], 1, 0.2f);
        EXPECT_EQ(Walks(species->gait), row["category"] <= kLastLandCategory);
        EXPECT_TRUE(english.contains(row["name"]));
        EXPECT_TRUE(assets.Has<Sprite>("Icons/Dino/Icon/dinos_area_1/" + path));
        EXPECT_TRUE(assets.Has<Sprite>("Icons/Dino/WholeBody/dino_whole_body_area_1/" + path));
        const Object& dino = Instantiate(path);
        EXPECT_TRUE(dino.Require<AudioSource>().clip);
        EXPECT_EQ(dino.Require<Animator>().StateName(), "Idle");
    }
}

TEST_F(DinoModelsTest, WalkersStandOnTheGroundAndNobodyIsUnderIt) {
    for (const Species& species : AllSpecies()) {
        const float lowest = species.Build().Extent()[0].y / species.length;
        EXPECT_GT(lowest, -0.02f) << species.id;
        EXPECT_TRUE(!Walks(species.gait) || lowest < 0.005f) << species.id;
    }
}

// Twenty-nine species share one palette. As the camera sees them, each is told apart from every other by the colour
// that covers most of it: a swimmer in the lagoon and a walker in a nest meet side by side on the collection's pages.
TEST_F(DinoModelsTest, SpeciesAreToldApartByTheColourThatCoversMostOfThem) {
    // Closer than this, two colours are shades of one, as coral and brick, or gold and yellow, are.
    constexpr float kToldApart = 15;
    std::vector<Color> bodies;
    for (const Species& species : AllSpecies())
        bodies.push_back(BodyColor(species.Build()));
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            EXPECT_GE(Difference(bodies[i], bodies[j]), kToldApart)
                << AllSpecies()[i].id << " and " << AllSpecies()[j].id;
        }
    }
}

TEST_F(DinoModelsTest, AReactionReturnsToTheStateThatWasAskedFor) {
    Animator& animator = Instantiate("Dinos/triceratops").Require<Animator>();
    const std::pair<int, const char*> states[] = {
        {0, "Walk"}, {1, "Run"}, {4, "Idle"}, {5, "IdleEmotionDown"}, {6, "IdleEmotionHigh"}};
    for (const auto& [value, state] : states) {
        for (const char* trigger : {"attack", "growl", "satisfy", "awkward", "shocked"}) {
            animator.SetInteger("state", value);
            animator.SetTrigger(trigger);
            Run(0.2f);
            EXPECT_EQ(animator.StateName(), trigger);
            Run(2);
            EXPECT_EQ(animator.StateName(), state);
        }
    }
}

TEST_F(DinoModelsTest, EveryPropCanBeBuilt) {
    for (const auto& row : Table("Data/FossilItems")) {
        EXPECT_NO_THROW(Instantiate(row["model"].get<std::string>()));
    }
    for (const std::string& key : assets.Keys<Template>("Props/")) {
        EXPECT_NO_THROW(Instantiate(key)) << key;
    }
}

} // namespace
