#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "launch/Game.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace Engine;
using Launch::Game;

namespace {

struct SavesInTheBackground : Component {
    void OnApplicationPause(bool paused) override {
        if (paused)
            Service<Prefs>().SetInt("saves", Service<Prefs>().GetInt("saves") + 1);
    }
};

class LaunchTest : public testing::Test {
protected:
    int SavesOnDisk() const {
        Prefs prefs;
        prefs.Open(options.dataFolder);
        return prefs.GetInt("saves");
    }

    Testing::TempFolder folder;
    Launch::LaunchOptions options{.dataFolder = folder / "data",
                                  .prepare = [] { Object::Create("Saver").Add<SavesInTheBackground>(); },
                                  .firstScene = ""};
};

TEST_F(LaunchTest, WhatIsSavedOnTheWayToTheBackgroundOrOutReachesTheDisk) {
    {
        Game game(options);
        game.SetInBackground(true);
        EXPECT_EQ(SavesOnDisk(), 1);
        game.SetInBackground(false);
    }
    EXPECT_EQ(SavesOnDisk(), 2);
    const Game again(options);
    EXPECT_EQ(Service<Prefs>().GetInt("saves"), 2);
}

TEST_F(LaunchTest, BadSettingsOrAHeldFolderStopTheLaunchWithNothingChanged) {
    options.settingsFile = folder / "missing.json";
    EXPECT_THROW(Game{options}, std::exception);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder));

    options.settingsFile.clear();
    const DataFolder held(options.dataFolder);
    EXPECT_THROW(Game{options}, std::exception);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "prefs.sqlite3"));
}

TEST(LaunchDeathTest, AStopSignalEndsPlay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [](int signal) {
        Game game({.firstScene = ""});
        Runtime::Current().On(Phase::Update, [signal] { std::raise(signal); });
        game.Play();
        std::_Exit(0);
    };
    EXPECT_EXIT(play(SIGINT), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(play(SIGTERM), testing::ExitedWithCode(0), "");
}

} // namespace
