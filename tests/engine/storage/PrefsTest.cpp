/*
 * Checks that a saved game outlives restarts, kills, a full disk and damaged or mismatched files.
 * Most tests use one temporary folder and drive a real SQLite store in it: they launch, save and
 * quit, then put other bytes, pipes or logs where the store keeps its files, and launch again. A
 * launch is where the store compares itself with its copies, sets aside what it rejects and renews
 * the copies. The checks therefore look both at the values read back and at the files left in the
 * folder.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

/// A saved game with that many keys besides its level.
Prefs::Values Game(int keys, int level) {
    // The level also picks the letter that fills the values, so games of different levels differ
    // in each key. Game(31, 7) holds 32 values, 31 of them made of 200 times 'h'.
    Prefs::Values values{{"level", level}};
    for (int key = 0; key < keys; ++key) {
        values.emplace(fmt::format("key {}", key), std::string(200, static_cast<char>('a' + level)));
    }
    return values;
}

// Only sets values: a key that the store already has and the new values lack stays in it.
void Save(Prefs& prefs, const Prefs::Values& values) {
    for (const auto& [key, value] : values) {
        prefs.Set(key, value);
    }
    ASSERT_TRUE(prefs.Commit());
}

class PrefsTest : public testing::Test {
protected:
    // Stands for a restart of the game. The old store is destroyed before the new one is made, so
    // what it had not committed is lost and the two do not overlap; a reference from an earlier
    // launch dangles from then on. The progress key is set before Open, so that it is known when
    // the file is compared with its copy.
    Prefs& Launch() {
        prefs_.reset();
        prefs_ = std::make_unique<Prefs>();
        prefs_->SetProgressKey("level");
        prefs_->Open(folder.Path());
        return *prefs_;
    }

    /// Launches twice, so that the copy holds the game too.
    void PlayTwice(const Prefs::Values& values) {
        Save(Launch(), values);
        // A copy is taken at launch, from what the launch finds. The first launch found nothing,
        // so only this one can copy the values.
        Launch();
        Quit();
        ASSERT_EQ(PrefsDatabase::ReadBytes(*ReadFile(WithSuffix(file, ".backup")), "copy"), values);
    }

    /// The write-ahead log of another store that holds these values, as a kill left it.
    static std::string ForeignLog(const Prefs::Values& values) {
        // Declared before the store, so it is destroyed after it and the folder outlasts the open
        // database.
        const Testing::TempFolder elsewhere;
        Prefs other;
        other.Open(elsewhere.Path());
        Save(other, values);
        // Read while the store is still open, because SQLite folds the log into the database and
        // deletes it when the last connection closes.
        return *ReadFile(elsewhere / "prefs.sqlite3-wal");
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order, so the names are sorted to make two lists
        // comparable.
        std::ranges::sort(names);
        return names;
    }

    void Quit() { prefs_.reset(); }

    // Plays one whole session with a clean end. The long string makes the file span several pages,
    // which the test that overwrites the bytes from 4096 to 8192 relies on.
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
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 22 bytes before it, the zero, a space and two characters of three bytes each make 30.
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
    // Taken before the last change, which is not committed and so must be missing after the
    // restart.
    const Prefs::Values committed = first.All();
    first.SetInt("int", 8);

    const Prefs& second = Launch();
    EXPECT_EQ(second.All(), committed);
    EXPECT_EQ(second.GetInt("int"), -7);
    EXPECT_EQ(second.GetString("empty", "fallback"), "");
    // Digits stored as a string stay a string, so asking for a number yields the fallback 5 and
    // not 7.
    EXPECT_EQ(second.GetInt("digits", 5), 5);
    EXPECT_FALSE(second.Has("removed"));
}

TEST_F(PrefsTest, ANumberThatItsKindCannotHoldComesBackAsItsText) {
    PlayAndSave(1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // 4294967326 is 2^32 + 30, which would turn into 30 if it were cut to 32 bits. The least int
    // still fits and must stay a number, while 1e300 is beyond the range of a float.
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
            // The child loops until it is killed. Each pass takes one from coins and adds one to
            // tiles before it commits, so in every committed state the two add up to 0.
            for (Prefs& prefs = Launch();; prefs.Commit()) {
                prefs.SetInt("coins", prefs.GetInt("coins") - 1);
                // Coins are negative here and the remainder keeps their sign, so the letter runs
                // from 'a' to 'z': -1 gives 'b', and so does -27. The changing text makes each
                // commit write many bytes, which gives the kill more time to land inside one.
                prefs.SetString("padding", std::string(30'000, static_cast<char>('a' - prefs.GetInt("coins") % 26)));
                prefs.SetInt("tiles", prefs.GetInt("tiles") + 1);
            }
        }
        // The delays run from 0 to 33 milliseconds, so the kills land at different stages, from
        // the first launch to the middle of a commit. Waiting for the child afterwards makes sure
        // that it has let go of the files.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const Prefs& prefs = Launch();
        EXPECT_EQ(prefs.GetInt("coins") + prefs.GetInt("tiles"), 0);
        // Closed before the next fork, since an SQLite connection must not be carried over into a
        // child process.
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
    // A second store on the same folder reads what is on disk, while the first still has the
    // unsaved values in memory.
    Prefs onDisk;
    onDisk.Open(folder.Path());
    EXPECT_EQ(onDisk.GetInt("coins"), 1);

    // Nothing is set between the two commits, so this one succeeds in full only if the failed one
    // kept its changes pending.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(Launch().GetInt("coins"), 2);
}

TEST_F(PrefsTest, EachDamagedFileIsSetAsideAndTheLastGoodLaunchTakesItsPlace) {
    // After two sessions the file holds 2 and the copy, taken when the second began, holds 1.
    // Reading 1 below therefore shows that the copy was used.
    PlayAndSave(1);
    PlayAndSave(2);
    const std::string good = *ReadFile(file);
    // Noise, a file cut in half, one page overwritten in an otherwise whole file, and an empty
    // file. Each suffix is the name under which that content must be found afterwards.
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
    // Checked after all the rounds, so a later file that took the place of an earlier one would
    // show.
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
    // A directory cannot be opened as a database, but that says nothing about damage: the launch
    // must fail and move nothing.
    create_directory(file);
    EXPECT_THROW(Launch(), std::runtime_error);
    EXPECT_FALSE(exists(WithSuffix(file, ".damaged")));
}

TEST_F(PrefsTest, APipeOrADeviceInPlaceOfAFileStopsTheLaunchAtOnceAndChangesNothing) {
    // The empty suffix stands for the store itself. Removing a file that is not there is no error,
    // so the round also works for the log and index, which a clean end may have deleted.
    for (const char* suffix : {"", ".backup", "-wal", "-shm"}) {
        PlayAndSave(7);
        const std::filesystem::path odd = WithSuffix(file, suffix);
        std::filesystem::remove(odd);
        // Opening a pipe for reading waits until somebody writes to it, so a launch that simply
        // opened this one would hang.
        ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        const std::vector<std::string> before = Names();
        EXPECT_THROW(Launch(), std::runtime_error) << suffix;
        EXPECT_EQ(Names(), before) << suffix;

        std::filesystem::remove(odd);
        // Reading this device yields zeros without end, so a launch that tried to read the whole
        // file would not finish.
        std::filesystem::create_symlink("/dev/zero", odd);
        EXPECT_THROW(Launch(), std::runtime_error) << suffix;
        std::filesystem::remove(odd);
    }

    // A replacement is first written to a draft with the suffix .new, so this pipe stands in the
    // way of replacing "id".
    const std::filesystem::path pipe = folder / "id.new";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(ReadFile(pipe), std::runtime_error);
    EXPECT_THROW(AppendToFile(pipe, "line"), std::runtime_error);
    EXPECT_THROW(ReplaceFile(folder / "id", "1"), std::runtime_error) << "its draft is a pipe";
}

TEST_F(PrefsTest, TwoCopiesAreKeptInTurnAndADamagedOneIsPassedOver) {
    for (const int coins : {1, 2, 3}) {
        PlayAndSave(coins);
    }
    // The third session left copies of 2 and 1. The first of these launches copies 3 and moves 2
    // to the second place; the next finds nothing new and must leave both as they are, or 2 would
    // be lost.
    for (int unchanged = 0; unchanged < 2; ++unchanged) {
        Launch();
        Quit();
    }
    const auto coinsIn = [this](const char* suffix) {
        return PrefsDatabase::ReadBytes(*ReadFile(WithSuffix(file, suffix)), suffix).at("coins");
    };
    EXPECT_EQ(coinsIn(".backup"), Prefs::Value(3));
    EXPECT_EQ(coinsIn(".backup-2"), Prefs::Value(2)) << "a launch that changed nothing took the place of a copy";

    ReplaceFile(file, std::string(5000, 'x'));
    ReplaceFile(WithSuffix(file, ".backup"), std::string(5000, 'y'));
    EXPECT_EQ(Launch().GetInt("coins"), 2);
    // The copy gets the plain suffix and the store the numbered one, so both damaged files are
    // kept.
    EXPECT_EQ(ReadFile(WithSuffix(file, ".damaged")), std::string(5000, 'y'));
    EXPECT_EQ(ReadFile(WithSuffix(file, ".damaged-2")), std::string(5000, 'x'));
}

TEST_F(PrefsTest, AStoreThatHoldsMarkedlyLessThanTheCopyIsSetAsideAndTheCopyTakesItsPlace) {
    struct Case {
        const char* name;
        Prefs::Values found;
        bool setAside;
    };
    // The copy holds 51 values at level 6. Either sign is enough to reject a store: 32 values at a
    // higher level, or 56 values at a lower one. A loss of two keys is ordinary play, and a
    // missing level alone is no proof of a loss.
    const Case cases[] = {
        {"far fewer keys", Game(31, 7), true},
        {"a lower level", Game(55, 5), true},
        {"another store that holds more", Game(80, 9), false},
        {"two keys removed in play", Game(48, 6), false},
        {"the level gone",
         [] {
             auto values = Game(50, 6);
             values.erase("level");
             return values;
         }(),
         false},
    };
    PlayTwice(Game(50, 6));
    const std::string good = *ReadFile(file);
    int asides = 0;
    for (const auto& [name, found, setAside] : cases) {
        SCOPED_TRACE(name);
        const Testing::TempFolder elsewhere;
        {
            Prefs other;
            other.Open(elsewhere.Path());
            Save(other, found);
        }
        const std::string foundBytes = *ReadFile(elsewhere / "prefs.sqlite3");
        ReplaceFile(file, foundBytes);
        const Log::Capture warnings(Log::Level::Warning);
        EXPECT_EQ(Launch().All(), setAside ? Game(50, 6) : found);
        EXPECT_EQ(warnings.Count("holds far less"), setAside ? 1 : 0);
        if (setAside) {
            // The count is raised in the condition, before either name is built, so the first file
            // set aside is .lesser and the second .lesser-2.
            const auto aside = WithSuffix(file, ++asides == 1 ? ".lesser" : fmt::format(".lesser-{}", asides));
            EXPECT_EQ(ReadFile(aside), foundBytes) << aside;
        }
        Quit();
        // A launch that accepts the store also renews the copies, so the file and both copies are
        // put back to give each case the same start.
        ReplaceFile(file, good);
        std::filesystem::remove(WithSuffix(file, ".backup-2"));
        ReplaceFile(WithSuffix(file, ".backup"), good);
    }
    EXPECT_EQ(asides, 2);
}

TEST_F(PrefsTest, AForeignWriteAheadLogLosesNothing) {
    for (const bool withCopies : {true, false}) {
        SCOPED_TRACE(withCopies ? "with copies" : "without copies");
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        PlayTwice(Game(50, 6));
        // Without a copy the game can only be recovered from the file itself, read without the
        // foreign log.
        if (!withCopies) {
            std::filesystem::remove(WithSuffix(file, ".backup"));
        }
        const std::string good = *ReadFile(file);
        const std::string log = ForeignLog(Game(31, 4));
        ReplaceFile(WithSuffix(file, "-wal"), log);

        const Log::Capture warnings(Log::Level::Warning);
        EXPECT_EQ(Launch().All(), Game(50, 6));
        EXPECT_EQ(warnings.Count("holds far less"), 1);
        // The file was whole and only seemed to hold less with the log beside it. Both are kept
        // under the same stem, so that they still belong together.
        EXPECT_EQ(ReadFile(WithSuffix(file, ".lesser")), good);
        EXPECT_EQ(ReadFile(WithSuffix(file, ".lesser-wal")), log);
        Quit();
        // A further launch shows that the recovery lasts and that the recovered game has reached
        // the copy.
        EXPECT_EQ(Launch().All(), Game(50, 6));
        Quit();
        EXPECT_EQ(PrefsDatabase::ReadBytes(*ReadFile(WithSuffix(file, ".backup")), "copy"), Game(50, 6));
    }
}

TEST_F(PrefsTest, ANewGameBeginsWhenTheStoreIsGoneAndKeepsTheCopiesOfTheGameBefore) {
    // After both calls the newest copy holds level 7 and the older one level 6.
    PlayTwice(Game(50, 6));
    PlayTwice(Game(50, 7));
    const std::string newest = *ReadFile(WithSuffix(file, ".backup"));
    const std::string older = *ReadFile(WithSuffix(file, ".backup-2"));
    std::filesystem::remove(file);
    EXPECT_TRUE(Launch().All().empty());
    EXPECT_EQ(ReadFile(WithSuffix(file, ".earlier")), newest);
    EXPECT_EQ(ReadFile(WithSuffix(file, ".earlier-2")), older);

    // The new game is far smaller and at a lower level than the old copies. Were it still measured
    // against them, it would be set aside as lesser.
    Save(Launch(), Game(3, 1));
    Launch();
    Save(Launch(), {{"level", 2}});
    EXPECT_EQ(Launch().GetInt("level"), 2);
    EXPECT_THAT(Names(), testing::Not(testing::Contains(testing::HasSubstr("lesser"))));
}

TEST_F(PrefsTest, WhatALostStoreLeftBesideItIsKeptAsideAndNotTakenForTheNewGame) {
    for (const bool withCopies : {true, false}) {
        SCOPED_TRACE(withCopies ? "with copies" : "without copies");
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        if (withCopies) {
            PlayTwice(Game(50, 6));
        }
        const Log::Capture warnings(Log::Level::Warning);
        std::vector<std::string> logs;
        for (int round = 1; round <= 2; ++round) {
            // The levels 4 and 5 make the two logs differ, so it shows which of them was kept
            // under which name.
            logs.push_back(ForeignLog(Game(20, 3 + round)));
            // Only the database goes; the log and index put beside it are what SQLite would
            // otherwise try to apply to the new game.
            std::filesystem::remove(file);
            ReplaceFile(WithSuffix(file, "-wal"), logs.back());
            ReplaceFile(WithSuffix(file, "-shm"), "index");
            EXPECT_TRUE(Launch().All().empty());
            Save(Launch(), {{"level", 1}});
            EXPECT_EQ(Launch().All(), (Prefs::Values{{"level", 1}}));
            Quit();
        }
        EXPECT_EQ(warnings.Count("is gone, so what SQLite left beside it was kept"), 2);
        EXPECT_EQ(ReadFile(WithSuffix(file, ".stray-wal")), logs[0]);
        EXPECT_EQ(ReadFile(WithSuffix(file, ".stray-shm")), "index");
        // The number belongs to the stem and comes before SQLite's own suffix, so a log and its
        // index keep matching names.
        EXPECT_EQ(ReadFile(WithSuffix(file, ".stray-2-wal")), logs[1]);
    }
}

} // namespace
} // namespace Engine
