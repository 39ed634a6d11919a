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
#include <string>

using namespace Engine;
using namespace Content::Dinos;

namespace {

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
