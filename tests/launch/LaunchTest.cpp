/*
 * Launches whole games and checks what they leave behind: saves on disk, file permissions, log
 * lines and exit codes. Most tests build a Game on a temporary folder, drive it, and then look
 * from outside, through a second Prefs or the file system. Steps that would harm the test process
 * itself, such as a private mount or a stop signal, run in a child process whose exit status
 * carries the result. Environment variables and log captures are set before the Game is built,
 * since it may use them while starting.
 */
#include "engine/core/Log.h"
#include "engine/display/Display.h"
#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "launch/Game.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;
using Launch::Game;

namespace {

// Adds one to a stored count at each pause, so the count on disk tells how many pauses had their
// saves written out.
struct SavesInTheBackground : Component {
    void OnApplicationPause(bool paused) override {
        if (paused)
            Service<Prefs>().SetInt("saves", Service<Prefs>().GetInt("saves") + 1);
    }
};

class LaunchTest : public testing::Test {
protected:
    // Opens a second Prefs on the same folder, so the answer comes from the disk and not from the
    // values that the running game holds in memory.
    int SavesOnDisk() const {
        Prefs prefs;
        prefs.Open(options.dataFolder);
        return prefs.GetInt("saves");
    }

    // Declared before the options because their initializer uses it, and members are initialized
    // in the order of declaration.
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
    // Leaving the block destroyed the game, which pauses its components once more: one save on the
    // way to the background and one on the way out make 2.
    EXPECT_EQ(SavesOnDisk(), 2);
    const Game again(options);
    EXPECT_EQ(Service<Prefs>().GetInt("saves"), 2);
}

TEST_F(LaunchTest, BadSettingsOrAHeldFolderStopTheLaunchWithNothingChanged) {
    // One settings file does not exist and the other never ends. Both have to be refused before
    // the data folder is created.
    for (const auto& settings : {folder / "missing.json", std::filesystem::path("/dev/zero")}) {
        options.settingsFile = settings;
        EXPECT_THROW(Game{options}, std::exception);
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
    }

    // With no settings file named, the held folder is the one reason left for the launch to fail.
    // The lock lasts as long as the object below.
    options.settingsFile.clear();
    const DataFolder held(options.dataFolder);
    EXPECT_THROW(Game{options}, std::exception);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "prefs.sqlite3"));
}

TEST_F(LaunchTest, WithoutASoundDeviceTheGameSaysSoOnceAfterWhatTheDriverSaid) {
    // OpenAL Soft reads these variables when it starts, so they are set before the Game. They
    // leave it without a driver and make it print its warnings.
    setenv("ALSOFT_DRIVERS", "none", 1);
    setenv("ALSOFT_LOGLEVEL", "2", 1);
    options.sound = true;
    const Log::Capture log;
    const Game game(options);
    EXPECT_GT(log.Count("The sound driver said: "), 0);
    EXPECT_EQ(log.Count("No sound device"), 1);
}

/// What a child that tries to draw on a full disk ends with when it cannot have a disk of its own.
constexpr int kNoDiskOfItsOwn = 77;

// Fills a small disk of its own, seen by this process alone, and draws the game with the shader cache on it.
int DrawWithTheShaderCacheOnAFullDisk(const std::filesystem::path& disk) {
    // A mount namespace alone needs privileges. The second try adds a user namespace, in which an
    // ordinary user may mount where the system allows that.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return kNoDiskOfItsOwn;
    // Making every mount private first keeps the new one from spreading to the rest of the system.
    // The disk then holds 1 MiB.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
        return kNoDiskOfItsOwn;
    {
        // Writes blocks of 4 KiB until the stream fails, at most 256 of them on a disk of 1 MiB.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    ::setenv("MESA_SHADER_CACHE_DIR", disk.c_str(), 1);
    Game game({.display = Launch::DisplayKind::Offscreen});
    game.Run(1);
    Service<Display>().Screenshot();
    return 0;
}

TEST(LaunchFullDiskTest, AFullDiskUnderTheShaderCacheDoesNotEndTheGame) {
    const Testing::TempFolder folder;
    std::filesystem::create_directory(folder / "disk");
    // The mount, the environment and a possible fatal signal stay in the child. It leaves by
    // _Exit, which skips destructors, so it does not delete the temporary folder that the parent
    // still owns.
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(DrawWithTheShaderCacheOnAFullDisk(folder / "disk"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The agreed exit code turns a system that forbids the mount into a skipped test; another
    // nonzero code or a signal is a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoDiskOfItsOwn)
        GTEST_SKIP() << "this process may not mount a disk of its own";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "it ended with " + std::to_string(status));
}

// Runs with a umask of 0, so that permissions come from the modes the game asks for. The mask
// belongs to the whole process and is put back by the destructor.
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
        // The recursive iterator yields what is inside the folder but not the folder itself.
        EXPECT_EQ(std::filesystem::status(folder / "new").permissions(), std::filesystem::perms::owner_all);
    }

    Testing::TempFolder folder;

private:
    mode_t original_ = ::umask(0); ///< so that nothing is narrowed by it
};

TEST_F(PrivateFilesTest, WhatTheGameWritesIsItsPlayersAlone) {
    // Neither of the two nested folders exists yet, so the game has to make both, and both are
    // checked.
    options.dataFolder = folder / "new" / "data";
    EnterPark();
    Run(25);
    Relaunch();
    // Checked while the second game runs and again once it has closed, because closing may write
    // files too.
    ExpectPrivate();
    game.reset();
    ExpectPrivate();
    // Without this the permission checks could pass on a folder that lacks these files.
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3.backup", "tarnwick.log", "installation_id"})
        EXPECT_TRUE(std::filesystem::exists(options.dataFolder / name)) << name;
}

TEST(LaunchDeathTest, AStopSignalEndsPlay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [](int signal) {
        Game game({.firstScene = ""});
        // Raising the signal from an update means it arrives while Play is running. If it were not
        // handled, the process would die by the signal and not with code 0.
        Runtime::Current().On(Phase::Update, [signal] { std::raise(signal); });
        game.Play();
        std::_Exit(0);
    };
    EXPECT_EXIT(play(SIGINT), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(play(SIGTERM), testing::ExitedWithCode(0), "");
}

} // namespace
