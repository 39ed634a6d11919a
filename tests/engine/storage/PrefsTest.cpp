#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

class PrefsTest : public testing::Test {
protected:
    Prefs& Launch() {
        prefs_.reset();
        prefs_ = std::make_unique<Prefs>();
        prefs_->Open(folder.Path());
        return *prefs_;
    }

    void Quit() { prefs_.reset(); }

    void PlayAndSave(int coins) {
        Prefs& prefs = Launch();
        prefs.SetInt("coins", coins);
        prefs.SetString("park", std::string(20'000, 'p'));
        ASSERT_TRUE(prefs.Commit());
        Quit();
    }

    Testing::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";

private:
    std::unique_ptr<Prefs> prefs_;
};

TEST_F(PrefsTest, OnlyWhatWasCommittedSurvivesARestart) {
    const std::string awkward("'); DROP TABLE prefs; \0 恐竜", 30);
    Prefs& first = Launch();
    first.SetInt("int", -7);
    first.SetFloat("float", 1.7e9f);
    first.SetString("digits", "007");
    first.SetString(awkward, awkward);
    first.SetString("empty", "");
    first.SetInt("removed", 1);
    first.Commit();
    first.Remove("removed");
    first.Commit();
    const Prefs::Values committed = first.All();
    first.SetInt("int", 8);

    const Prefs& second = Launch();
    EXPECT_EQ(second.All(), committed);
    EXPECT_EQ(second.GetInt("int"), -7);
    EXPECT_EQ(second.GetString("empty", "fallback"), "");
    EXPECT_EQ(second.GetInt("digits", 5), 5);
    EXPECT_FALSE(second.Has("removed"));
}

TEST_F(PrefsTest, ANumberThatItsKindCannotHoldComesBackAsItsText) {
    PlayAndSave(1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT INTO prefs VALUES ('level', 4294967326), ('least', -2147483648), ('rate', 1e300)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    const Prefs& prefs = Launch();
    EXPECT_EQ(prefs.GetString("level"), "4294967326");
    EXPECT_EQ(prefs.GetInt("least"), -2147483648);
    EXPECT_EQ(prefs.GetString("rate"), "1.0e+300");
}

TEST_F(PrefsTest, AKillAtAnyInstantNeverPartsCoinsFromWhatTheyBought) {
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (Prefs& prefs = Launch();; prefs.Commit()) {
                prefs.SetInt("coins", prefs.GetInt("coins") - 1);
                prefs.SetString("padding", std::string(30'000, static_cast<char>('a' - prefs.GetInt("coins") % 26)));
                prefs.SetInt("tiles", prefs.GetInt("tiles") + 1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const Prefs& prefs = Launch();
        EXPECT_EQ(prefs.GetInt("coins") + prefs.GetInt("tiles"), 0);
        Quit();
    }
    EXPECT_FALSE(exists(WithSuffix(file, ".damaged")));
}

TEST_F(PrefsTest, AFullDiskKeepsTheLastSaveAndTheNextSaveTriesAgain) {
    PlayAndSave(1);
    Prefs& prefs = Launch();
    prefs.SetInt("coins", 2);
    prefs.SetString("park", std::string(2'000'000, 'q'));
    {
        const Log::Capture errors(Log::Level::Error);
        const Testing::FullDisk fullDisk(1'000'000);
        EXPECT_FALSE(prefs.Commit());
        EXPECT_EQ(errors.Count("could not be saved"), 1);
    }
    Prefs onDisk;
    onDisk.Open(folder.Path());
    EXPECT_EQ(onDisk.GetInt("coins"), 1);

    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(Launch().GetInt("coins"), 2);
}

TEST_F(PrefsTest, EachDamagedFileIsSetAsideAndTheLastGoodLaunchTakesItsPlace) {
    PlayAndSave(1);
    PlayAndSave(2);
    const std::string good = *ReadFile(file);
    const std::pair<const char*, std::string> cases[] = {
        {".damaged", std::string(5000, 'x')},
        {".damaged-2", good.substr(0, good.size() / 2)},
        {".damaged-3", std::string(good).replace(4096, 4096, 4096, '\xff')},
        {".damaged-4", ""},
    };
    for (const auto& [suffix, content] : cases) {
        ReplaceFile(file, content);
        EXPECT_EQ(Launch().GetInt("coins"), 1) << suffix;
        Quit();
    }
    for (const auto& [suffix, content] : cases) {
        EXPECT_TRUE(ReadFile(WithSuffix(file, suffix)) == content) << suffix;
    }
}

TEST_F(PrefsTest, ANewGameStartsWhenTheCopyIsDamagedToo) {
    ReplaceFile(file, std::string(5000, 'x'));
    ReplaceFile(WithSuffix(file, ".backup"), std::string(5000, 'y'));
    EXPECT_TRUE(Launch().All().empty());
    PlayAndSave(3);
    EXPECT_EQ(Launch().GetInt("coins"), 3);
    EXPECT_TRUE(exists(WithSuffix(file, ".damaged-2")));
}

TEST_F(PrefsTest, AFileOutOfReachIsNotMistakenForADamagedOne) {
    create_directory(file);
    EXPECT_THROW(Launch(), std::runtime_error);
    EXPECT_FALSE(exists(WithSuffix(file, ".damaged")));
}

} // namespace
} // namespace Engine
