/*
 * Drives a DinoManager without a park round it: the tests hand it dinosaurs, set their moods and
 * call its timer with chosen tick numbers. It takes its dinosaurs from the saved text when it is
 * rebuilt, so a test of loading writes that text first, reloads, then saves and parses the result.
 */
#include "dinos/registry/DinoManager.h"

#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "support/EngineTest.h"

namespace TWGame {
namespace {

class DinoManagerTest : public EngineTest, protected Tracked {
protected:
    DinoManagerTest() { Reload(); }

    void Reload() { dinos.emplace().Awake(); }

    DinoModel& Own(const char* species, const char* nest = "", int mood = 100) {
        const DinoModelPtr dino = dinos->GenDinoModel(species);
        dino->nestedID = nest;
        dino->emotion = mood;
        dinos->UnlockDino(dino);
        return *dino;
    }

    std::optional<DinoManager> dinos;
};

TEST_F(DinoManagerTest, UnlockingCountsSpeciesOnceAndRefusesADinosaurThatIsOwned) {
    int posts = 0;
    Bus().AddObserver(*this, Notification::DinoUnlocked, [&] { ++posts; });
    Own("stegosaurus");
    Own("stegosaurus");
    EXPECT_FALSE(dinos->UnlockDino(dinos->UnlockedDinoModels.front()));

    EXPECT_EQ(posts, 2);
    EXPECT_EQ(dinos->UnlockedDinoTypeCount.Value(), 1);
    EXPECT_FALSE(dinos->IsNewSpecies("stegosaurus"));
    EXPECT_FALSE(dinos->IsNewSpecies(""));
    const DinoModels locked = dinos->FetchAllLockedDinoModels();
    EXPECT_EQ(std::ssize(locked), dinos->DinoTypeCount.Value() - 1);
    EXPECT_TRUE(std::ranges::is_sorted(locked, {}, [](const auto& dino) { return dino->metadata.ChartOrder; }));
}

TEST_F(DinoManagerTest, MoodsOfSettledDinosaursSinkOnEveryThirtiethTick) {
    // The rows fit a loss of one point for each minute begun, down to a floor of 50: 90'000 ms is
    // a minute and a half and costs 2, an hour would cost 60 but stops at 50. A mood of 20 is
    // lifted to the floor, and an update time that lies a day ahead costs nothing.
    const struct {
        int mood;
        std::int64_t elapsedMs;
        int expected;
    } cases[] = {{100, 10, 99},    {100, 30'000, 99}, {100, 90'000, 98},      {100, 3'600'000, 50},
                 {50, 30'000, 50}, {20, 30'000, 50},  {100, -86'400'000, 100}};
    const DinoModel& homeless = Own("triceratops");
    for (const auto& [mood, elapsedMs, expected] : cases) {
        DinoModel& dino = Own("triceratops", "nest_1", mood);
        dino.emotionLatelyUpdateTs -= elapsedMs;
        dinos->TimerFired(29);
        EXPECT_EQ(dino.emotion, mood);
        dinos->TimerFired(30);
        EXPECT_EQ(dino.emotion, expected) << mood << " after " << elapsedMs;
    }
    // A second is enough to cost a settled dinosaur a point, so the 100 shows that the homeless
    // one is passed over.
    Run(1);
    dinos->TimerFired(60);
    EXPECT_EQ(homeless.emotion, 100);
}

TEST_F(DinoManagerTest, CheeringUpIsOfferedForThreeUnhappyOfAtLeastFourAndLowersNobody) {
    Own("triceratops", "nest_1", 60);
    Own("triceratops", "nest_1", 60);
    DinoModel& third = Own("triceratops", "nest_1", 70);
    // Three are at 70 or below, but three dinosaurs in all are too few. The limit includes 70: at
    // 71 the third no longer counts.
    EXPECT_FALSE(dinos->IsTooManySettledDinoEmotionDown());
    const DinoModel& merry = Own("triceratops", "nest_1", 150);
    EXPECT_TRUE(dinos->IsTooManySettledDinoEmotionDown());
    third.emotion = 71;
    EXPECT_FALSE(dinos->IsTooManySettledDinoEmotionDown());

    dinos->SupplementAllDinoEmotion();
    EXPECT_EQ(third.emotion, 100);
    EXPECT_EQ(merry.emotion, 150);
}

TEST_F(DinoManagerTest, ASaveIsLinkedToTheTableLosesNoMoodAndKeepsUnknownSpecies) {
    Saved::SetText(DinoManager::Keys::DinoSavedKey, R"([
        {"id":"a","meta_id":"dragon","unlocked":true,"nested_id":"nest_1","emotion":80,"metadata":{"type":1}},
        {"id":"b","meta_id":"triceratops","unlocked":true,"nested_id":"nest_1","emotion":90,
         "emotion_lately_update_ts":1,"metadata":{"type":77}},
        {"id":"c","meta_id":"triceratops","unlocked":true,"nested_id":null}])");
    Reload();
    // Tick 0 is a multiple of thirty too, yet the old update time of 1 must not cost "b" any of
    // its 90.
    dinos->TimerFired(0);
    ASSERT_EQ(dinos->UnlockedDinoModels.size(), 2U);
    EXPECT_EQ(dinos->UnlockedDinoTypeCount.Value(), 1);
    EXPECT_EQ(dinos->UnlockedDinoModels[0]->emotion, 90);
    EXPECT_EQ(dinos->UnlockedDinoModels[0]->metadata.type, 1);
    EXPECT_FALSE(dinos->UnlockedDinoModels[1]->HaveNest());

    // The dragon, left out of the unlocked list after loading, is written back behind the two
    // known dinosaurs.
    dinos->Save();
    const Json saved = Json::parse(Saved::Text(DinoManager::Keys::DinoSavedKey));
    ASSERT_EQ(saved.size(), 3U);
    EXPECT_EQ(saved[0]["metadata"]["id"], "triceratops");
    EXPECT_EQ(saved[2]["meta_id"], "dragon");
    EXPECT_EQ(saved[2]["emotion"], 80);
}

} // namespace
} // namespace TWGame
