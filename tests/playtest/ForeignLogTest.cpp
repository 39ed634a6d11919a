// A player copies a saved game into a folder that a kill left with the write-ahead log of another game.
#include "app/GameCenter.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

Prefs::Value AsStored(const Json& value) {
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_number())
        return value.get<float>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

class ForeignLogTest : public GameTest {
protected:
    Testing::TempFolder folder;
};

TEST_F(ForeignLogTest, EveryKeyOfTheCopiedGameIsKept) {
    const Json everyKey = Json::parse(ReadFile(TARNWICK_TESTS_FOLDER "/playtest/EveryKey.json").value());
    Prefs::Values copied;
    for (const auto& [key, value] : everyKey.items())
        copied.emplace(key, AsStored(value));
    fs::create_directory(folder / "elsewhere");
    {
        Prefs elsewhere;
        elsewhere.Open(folder / "elsewhere");
        for (const auto& [key, value] : copied)
            elsewhere.Set(key, value);
        ASSERT_TRUE(elsewhere.Commit());
    }

    // A new game, launched twice so that it has its copy, is killed after a save.
    options.dataFolder = folder / "new game";
    EnterPark();
    Relaunch();
    TWGame::Park().TrySave(true);
    fs::copy(options.dataFolder, folder / "park");
    const Prefs::Values newGame = Service<Prefs>().All();
    game.reset();
    ASSERT_TRUE(fs::exists(folder / "park" / "prefs.sqlite3-wal"));
    ASSERT_LT(newGame.size(), copied.size());

    fs::copy_file(folder / "elsewhere" / "prefs.sqlite3", folder / "park" / "prefs.sqlite3",
                  fs::copy_options::overwrite_existing);
    options.dataFolder = folder / "park";
    Prefs::Values found;
    EnterPark([&found] { found = Service<Prefs>().All(); });
    EXPECT_EQ(found, copied);
    // Depending on how the log falls on the file, SQLite finds the two damaged or a smaller game.
    EXPECT_EQ(log.Count("was set aside as"), 1);
    EXPECT_TRUE(fs::exists(folder / "park" / "prefs.sqlite3.damaged-wal") ||
                fs::exists(folder / "park" / "prefs.sqlite3.lesser-wal"));
    game.reset();
}

} // namespace
