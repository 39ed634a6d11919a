#include "app/storage/Saved.h"
#include "app/Prelude.h"
#include "app/storage/StaticTable.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace TWGame;

namespace {

struct Row {
    enum class Kind { First, Second };

    int count = 7;
    float rate = 0;
    Kind kind = Kind::First;
    std::optional<std::string> note;

    void Members(auto& member) {
        member("count", count);
        member("rate", rate);
        member("kind", kind);
        member("note", note);
        member("twice", count * 2);
    }
};

using SavedTest = EngineTest;

} // namespace

TEST_F(SavedTest, ARecordIsWrittenCompactlyInOrderAndReadBack) {
    Table<Row> rows;
    rows["z"] = {.count = 2, .rate = 0.1f, .kind = Row::Kind::Second};
    rows["a"].note = "hi";
    Saved::Write("key", rows);
    const std::string written = Saved::Text("key");
    EXPECT_THAT(written, testing::StartsWith(R"({"z":{"count":2,"rate":0.1,"kind":1,"note":null,"twice":4},"a":)"));
    EXPECT_EQ(ToJson(Saved::Read<Table<Row>>("key")).dump(), written);
}

TEST_F(SavedTest, WhatCannotBeReadIsKeptAsideAndGivesTheDefault) {
    const std::string damaged[] = {R"([{"count":1},{"cou)", R"({"count":1})", R"([{"count":1},{"count":3000000000}])",
                                   R"([{"rate":1e300}])", std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        Saved::SetText("key", text);
        EXPECT_TRUE(Saved::Read<std::vector<Row>>("key").empty());
        EXPECT_EQ(Saved::Text("key"), "");
    }
    // Each in a copy of its own, never over an earlier one.
    EXPECT_EQ(Saved::Text("key.damaged"), damaged[0]);
    for (int number = 2; number <= 5; ++number)
        EXPECT_EQ(Saved::Text("key.damaged-" + std::to_string(number)), damaged[number - 1]);

    Saved::SetText("coins", "99999999999999999999");
    EXPECT_EQ(Saved::Int64("coins", 1000), 1000);
    Saved::SetText("level", "nine");
    EXPECT_EQ(Saved::Int("level", 1), 1);
    EXPECT_EQ(Saved::Text("level.damaged"), "nine");
    EXPECT_EQ(log.Count("The saved value level is damaged (it is of the wrong type); it is kept as level.damaged"), 1);
}

TEST_F(SavedTest, WhatIsUsedOnlyInPartIsKeptAsideOnceAndStaysForTheGameToWriteAgain) {
    const std::pair<std::string_view, std::int64_t> cases[] = {{"-1", 0},  {"25", 25}, {"26", 25},
                                                               {"26", 25}, {"-1", 0},  {"-2", 0}};
    for (const auto& [text, read] : cases) {
        Saved::SetText("coins", std::string(text));
        EXPECT_EQ(Saved::Int64("coins", 1000, {.least = 0, .most = 25}), read) << text;
        EXPECT_EQ(Saved::Text("coins"), text);
    }
    // A text that is kept already is not kept twice.
    EXPECT_EQ(Saved::Text("coins.damaged"), "-1");
    EXPECT_EQ(Saved::Text("coins.damaged-2"), "26");
    EXPECT_EQ(Saved::Text("coins.damaged-3"), "-2");
    EXPECT_EQ(Saved::Text("coins.damaged-4"), "");
    EXPECT_EQ(log.Count("The saved value coins is damaged (26 is beyond 0 to 25); it is kept as coins.damaged-2"), 2);

    Saved::SetInt("level", 0);
    EXPECT_EQ(Saved::Int("level", 1, {.least = 1}), 1);
    EXPECT_EQ(Saved::Int("level.damaged", -1), 0);
}

TEST_F(SavedTest, ARecordKeepsWhatItCanAndTheTextIsKeptAsideWhenItCannotHoldIt) {
    struct Case {
        std::string_view text;
        int count;
        bool isKeptAside;
    };
    const Case cases[] = {
        {R"([{"count":2,"twice":4,"note":null}])", 2, false},
        {R"([{"count":2}])", 2, false}, // members written later are added
        {R"([{"count":2,"cuont":3}])", 2, true},
        {R"([{"cOunt":3}])", 7, true},
        {R"([{"count":null}])", 7, true},
        {R"([{"count":2,"twice":5}])", 2, false}, // worked out from the count, so never read
    };
    for (const Case& test : cases) {
        Saved::Remove("rows.damaged");
        Saved::SetText("rows", std::string(test.text));
        const auto rows = Saved::Read<std::vector<Row>>("rows");
        ASSERT_EQ(rows.size(), 1) << test.text;
        EXPECT_EQ(rows[0].count, test.count) << test.text;
        EXPECT_EQ(Saved::Text("rows.damaged"), test.isKeptAside ? test.text : "") << test.text;
        EXPECT_EQ(Saved::Text("rows"), test.text);
    }
}

TEST_F(SavedTest, ABadTableIsNamedWithItsReason) {
    Service<Assets>().SetText("Data/Rows", R"({"first":{"count":"many"}})");
    EXPECT_THAT([] { LoadTable<Row>("Data/Rows"); },
                testing::ThrowsMessage<TableError>(testing::ContainsRegex("Data/Rows.*first: count: expected")));
}
