// Looks for names that lead nowhere, in the shipped tables and in the code. LandTest has the points that must lie on a
// navigation mesh, and ProgressionTest what can be bought.
#include "app/i18n/I18N.h"
#include "content/Catalogue.h"
#include "content/world/BuildingRecords.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "world/minimap/MinimapPresenter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

namespace Content {
namespace {

using namespace Engine;

/// Tells whether a name leads somewhere.
using Lookup = std::function<bool(const std::string&)>;

// Parses the file anew at each call, so keep the result where it is needed more than once.
Json Table(const std::string& name) {
    return Json::parse(Service<Assets>().Text("Data/" + name));
}

Lookup RowOf(const std::string& table) {
    // The parsed table lives inside the lookup, so it is read once however many ids are asked for.
    // Only the keys at the top of the table count as rows.
    return [rows = Table(table)](const std::string& id) { return rows.contains(id); };
}

Lookup Either(Lookup one, Lookup other) {
    // Both lookups are captured by copy, as the parameters are gone by the time the result is
    // called.
    return [=](const std::string& name) { return one(name) || other(name); };
}

template <typename Asset>
Lookup KeyOf(std::string prefix = {}) {
    // Assets are asked when the lookup is called, not when it is made, so they must be registered
    // by then. The prefix goes before the key, as where a table holds a model's bare name without
    // its folder.
    return [=](const std::string& key) { return Service<Assets>().Has<Asset>(prefix + key); };
}

bool IsText(const std::string& key) {
    return TWGame::I18N::OptionalText(key).has_value();
}

/// The texts under every member whose name begins with `member`, however deep and whether in a list or not.
void CollectNames(const Json& value, std::string_view member, bool isUnder, std::vector<std::string>& names) {
    // Once a key matches, `isUnder` stays true all the way down, so {"pre_ground_ids": ["a", ""]}
    // gives just "a": list items have their index as key and would not match by themselves. Empty
    // strings count as no reference, and numbers are passed over. Keys are compared at every
    // depth, row ids included, so a member given here should not be the beginning of an unrelated
    // key.
    if (value.is_structured()) {
        for (const auto& [key, inner] : value.items())
            CollectNames(inner, member, isUnder || key.starts_with(member), names);
    } else if (isUnder && value.is_string() && value != "") {
        names.push_back(value);
    }
}

class ReferencesTest : public EngineTest {
protected:
    // Registers the content before any test body runs, since the key lookups ask the asset
    // service.
    ReferencesTest() { RegisterAll(Service<Assets>()); }
};

TEST_F(ReferencesTest, EveryIdKeyPathAndTextInTheTablesLeadsSomewhere) {
    // These lookups serve several columns below, so each of their tables is parsed once for all of
    // them.
    const Lookup ground = RowOf("GroundItems");
    const Lookup building = RowOf("ConstructionMetaItems");
    const Lookup nest = RowOf("NestMetadata");
    const Lookup species = RowOf("DinoMetadata");
    const Lookup visitor = RowOf("NPCItems");
    const Lookup model = KeyOf<Template>();
    // Each entry says that the names under `member` in `table` must satisfy the lookup. A new
    // column that refers to something needs only a new entry here.
    const struct {
        const char* table;
        const char* member;
        Lookup leadsSomewhere;
    } columns[] = {
        {"BuildingItems", "objID", KeyOf<Template>(kBuildingModels)},
        {"ConstructionFunctionalItems", "replace_id", building},
        {"ConstructionFunctionalItems", "nest_id", nest},
        {"ConstructionMetaItems", "pre_ground_ids", ground},
        {"ConstructionMetaItems", "pre_building_ids", building},
        {"ConstructionMetaItems", "display_key", IsText},
        {"DinoMetadata", "nest_id", nest},
        {"DropPropsMetaData", "model_name", model},
        {"DropPropsMetaData", "description_key", IsText},
        {"DropPropsTypeItems", "meta_id", RowOf("DropPropsMetaData")},
        {"FossilItems", "model", model},
        {"FossilItems", "dino_id", species},
        {"GroundItems", "upgrade_l2_pre_id", ground},
        {"IslandItems", "dino_id", species},
        {"IslandItems", "fossil_id", RowOf("FossilItems")},
        {"LandingFieldNpcItems", "npc_id", visitor},
        {"Level", "reward_dino_id", species},
        {"Level", "ad_reward_dino_id", species},
        {"ManagementCenterMetaModelItems", "description_key", IsText},
        {"MinimapItems", "ground_id", ground},
        {"MinimapItems", "obj_id", Either(building, nest)},
        {"MinimapItems", "icon_name", KeyOf<Sprite>(ZOLM::TWGame::PlayRoom::MinimapPresenter::kIconSheet)},
        {"NestMetadata", "name", IsText},
        {"NestMetadata", "init_ground_id", ground},
        {"NestMetadata", "ground_id_", ground},
        {"VisitMetaData", "id", Either(building, nest)},
        {"WharfItems", "unlock_npc_id", visitor},
    };
    for (const auto& [table, member, leadsSomewhere] : columns) {
        std::vector<std::string> names;
        CollectNames(Table(table), member, false, names);
        // Without this a renamed or mistyped member would collect nothing, and the loop below
        // would pass without checking anything.
        EXPECT_FALSE(names.empty()) << table << " has no " << member;
        for (const std::string& name : names)
            EXPECT_TRUE(leadsSomewhere(name)) << table << ", " << member << ": " << name;
    }
}

TEST_F(ReferencesTest, TablesThatDescribeTheSameThingsHaveTheSameRows) {
    const std::pair<const char*, const char*> twins[] = {{"ConstructionMetaItems", "ConstructionFunctionalItems"},
                                                         {"ConstructionMetaItems", "ConstructionPositionItems"},
                                                         {"ConstructionMetaItems", "BuildingItems"},
                                                         {"GroundItems", "IslandItems"}};
    // Equal counts and every id of one found in the other together mean the same set of ids, as
    // keys are unique. Rows a, b, c against a, b, d agree in number but fail at c; a further row
    // in the second table fails the count.
    for (const auto& [one, other] : twins) {
        const Json rows = Table(one);
        const Lookup hasTwin = RowOf(other);
        EXPECT_EQ(rows.size(), Table(other).size()) << other;
        for (const auto& [id, row] : rows.items())
            EXPECT_TRUE(hasTwin(id)) << other << " lacks " << id;
    }

    const Lookup hasVisitPoints = RowOf("VisitMetaData");
    for (const char* table : {"ConstructionFunctionalItems", "NestMetadata"}) {
        const Json rows = Table(table);
        // A row with no rate counts as 0 and needs no visit points; any other rate needs a row of
        // the same id in VisitMetaData. The reverse is not asked.
        for (const auto& [id, row] : rows.items())
            EXPECT_TRUE(row.value("rate", 0) == 0 || hasVisitPoints(id)) << "visitors have nowhere to stand at " << id;
    }
}

// A sound or a text that is missing fails silently in the game, often in a corner that no other test reaches.
TEST_F(ReferencesTest, EverySoundTextAndTemplateThatTheCodeNamesExists) {
    // Matches a call followed at once by a quoted name, which is captured as group 1. The name
    // must end in a comma, bracket or semicolon, so PlayOneShot("click") is checked but a name
    // joined from parts, as "click_" + n, is not.
    const auto literalIn = [](const std::string& calls) { return std::regex("(?:" + calls + R"x()"([^"]+)"[,);])x"); };
    // Each kind pairs the ways the code names something with the lookup for it. `Sound(` may have
    // one plain word before the name, and the `[] = ` forms catch names kept as constants.
    const struct {
        std::regex mention;
        Lookup exists;
    } kinds[] = {{literalIn(R"(PlayOneShot\(|Sound\((?:\w+, )?|Sound\[\] = )"), KeyOf<AudioClip>()},
                 {literalIn(R"(I18N::Text(?:WithArgs)?\(|Refuse\()"), IsText},
                 {literalIn(R"(Instantiate(?:Async)?\(|Template\[\] = )"), KeyOf<Template>()}};

    int mentions = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_SOURCE_FOLDER)) {
        std::ifstream file(entry.path());
        // Folders come up in the walk too; the test for a regular file ends the loop before
        // anything is read from them. Reading by line means that a name on the line after its call
        // is not seen.
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            // Spares the regular expressions the many lines that cannot match, and leaves out
            // includes, whose quotes hold paths.
            if (line.find('"') == std::string::npos || line.starts_with('#'))
                continue;
            for (const auto& [mention, exists] : kinds) {
                // One line may name several things, so every match in it is checked, not just the
                // first.
                for (std::sregex_iterator match(line.begin(), line.end(), mention), end; match != end; ++match) {
                    EXPECT_TRUE(exists((*match)[1])) << entry.path() << ": " << line;
                    ++mentions;
                }
            }
        }
    }
    // Guards against a wrong folder or patterns that no longer match anything, with which the test
    // would pass having checked nothing.
    EXPECT_GT(mentions, 0);
}

} // namespace
} // namespace Content
