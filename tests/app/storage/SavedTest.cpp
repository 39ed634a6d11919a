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
    for (const std::string& damaged : {std::string(R"([{"count":1},{"cou)"), std::string(R"({"count":1})"),
                                       std::string(R"([{"count":1},{"count":3000000000}])"),
                                       std::string(R"([{"rate":1e300}])"), std::string(100'000, '[')}) {
        Saved::SetText("key", damaged);
        EXPECT_TRUE(Saved::Read<std::vector<Row>>("key").empty());
        EXPECT_EQ(Saved::Text("key.damaged"), damaged);
    }

    Saved::SetText("coins", "99999999999999999999");
    EXPECT_EQ(Saved::Int64("coins", 1000), 1000);
    Saved::SetText("level", "nine");
    EXPECT_EQ(Saved::Int("level", 1), 1);
    EXPECT_EQ(Saved::Text("level.damaged"), "nine");
}

TEST_F(SavedTest, ABadTableIsNamedWithItsReason) {
    Service<Assets>().SetText("Data/Rows", R"({"first":{"count":"many"}})");
    EXPECT_THAT([] { LoadTable<Row>("Data/Rows"); },
                testing::ThrowsMessage<TableError>(testing::ContainsRegex("Data/Rows.*first: count: expected")));
}
