#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "launch/Game.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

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
    for (const auto& settings : {folder / "missing.json", std::filesystem::path("/dev/zero")}) {
        options.settingsFile = settings;
        EXPECT_THROW(Game{options}, std::exception);
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
    }

    options.settingsFile.clear();
    const DataFolder held(options.dataFolder);
    EXPECT_THROW(Game{options}, std::exception);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "prefs.sqlite3"));
}

class PrivateFilesTest : public GameTest {
protected:
    ~PrivateFilesTest() override { ::umask(original_); }

    /// The files are 0600 and the folders that the game made 0700, whatever the umask.
    void ExpectPrivate() const {
        using std::filesystem::perms;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "new")) {
            const perms expected = entry.is_directory() ? perms::owner_all : perms::owner_read | perms::owner_write;
            EXPECT_EQ(entry.status().permissions(), expected) << entry.path();
        }
        EXPECT_EQ(std::filesystem::status(folder / "new").permissions(), std::filesystem::perms::owner_all);
    }

    Testing::TempFolder folder;

private:
    mode_t original_ = ::umask(0); ///< so that nothing is narrowed by it
};

TEST_F(PrivateFilesTest, WhatTheGameWritesIsItsPlayersAlone) {
    options.dataFolder = folder / "new" / "data";
    EnterPark();
    Run(25);
    Relaunch();
    ExpectPrivate();
    game.reset();
    ExpectPrivate();
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3.backup", "tarnwick.log", "installation_id"})
        EXPECT_TRUE(std::filesystem::exists(options.dataFolder / name)) << name;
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
