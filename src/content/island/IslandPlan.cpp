/*
 * Turns two tables into one list of grounds and answers questions about it. The constructor pairs
 * each row of the ground table with the layout of the same id, and the readers turn both into a
 * plan, throwing when a required value is missing. After that the list does not change, so the
 * references and pointers handed out hold for as long as the plan itself. Neighbours are found by
 * row and column, not through stored links.
 */
#include "content/island/IslandPlan.h"

#include "app/storage/StaticTable.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Content::Island {
namespace {

using Engine::Json;

Vec2 ReadFlat(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Vec3 ReadPoint(const Json& pair) {
    return AtHeight(ReadFlat(pair), kWalkHeight);
}

// The first corner has to be the lower one in both x and z, because nothing is sorted here.
Rect ReadRect(const Json& corners) {
    return {ReadFlat(corners), {corners.at(2).get<float>(), corners.at(3).get<float>()}};
}

/// Empty when the record has no such list.
template <typename Item>
std::vector<Item> ReadList(const Json& record, const char* name, Item (*read)(const Json&)) {
    std::vector<Item> items;
    for (const Json& item : record.value(name, Json::array()))
        items.push_back(read(item));
    return items;
}

Side ReadSide(const std::string& name) {
    const auto side = std::ranges::find(kSides, name, TWGame::SideName);
    if (side == kSides.end())
        throw Engine::AssetError(fmt::format("A ground has no side \"{}\"", name));
    return *side;
}

RelicPlan ReadRelic(const Json& record) {
    return {record.at("id"), record.value("dino_id", ""), record.value("fossil_id", ""), ReadPoint(record.at("at"))};
}

// No scale is read, so scenery placed by hand keeps the default of 1.
Placement ReadProp(const Json& record) {
    return {record.at("kind"), ReadFlat(record.at("at")), record.value("turn", 0.0F)};
}

NestPlan ReadNest(const Json& record) {
    NestPlan nest{.id = record.at("id"),
                  .terrain = record.at("terrain"),
                  .upgradeBoard = ReadPoint(record.at("upgrade_board")),
                  .pen = ReadRect(record.at("pen")),
                  .dinoPoints = ReadList(record, "dino_points", ReadPoint),
                  .entrance = {}};
    if (const auto entrance = record.find("entrance"); entrance != record.end())
        nest.entrance = NestEntrance{ReadSide(entrance->at("side")), ReadPoint(entrance->at("at"))};
    return nest;
}

Form ReadForm(const std::string& type) {
    if (type == "bridge")
        return Form::Bridge;
    // An absent or unknown type counts as plain.
    return type == "slope" ? Form::Slope : Form::Plain;
}

void ReadBoards(const Json& boards, GroundPlan& ground) {
    for (const auto& [name, at] : boards.items()) {
        const Side side = ReadSide(name);
        // The north edge of a slope is a plateau's rise higher, so a board there lies at 3 + 8 =
        // 11 and any other at 3.
        const bool atTopOfSlope = ground.form == Form::Slope && side == Side::Up;
        ground.boards[side] = AtHeight(ReadFlat(at), kWalkHeight + (atTopOfSlope ? kPlateauRise : 0));
    }
}

GroundPlan ReadGround(const Json& item, const Json& layout) {
    GroundPlan ground;
    ground.id = item.at("id");
    ground.row = item.at("row");
    ground.column = item.at("column");
    ground.form = ReadForm(item.value("type", ""));
    ground.onPlateau = item.at("altitude") == 2;
    ground.landscape = layout.at("landscape");
    ground.roads = ReadList(layout, "roads", ReadRect);
    ground.plots = ReadList(layout, "plots", ReadRect);
    ground.clearings = ReadList(layout, "clearings", ReadPoint);
    ground.roadPoints = ReadList(layout, "road_points", ReadPoint);
    ground.relics = ReadList(layout, "relics", ReadRelic);
    ground.props = ReadList(layout, "props", ReadProp);
    // Needs the form set above: without it, the north board of a slope would be left at the
    // bottom.
    ReadBoards(layout.value("boards", Json::object()), ground);
    // A const JSON object must not be indexed with an absent key, hence the check before the
    // lookup.
    if (layout.contains("pier"))
        ground.pier = layout["pier"].get<float>();
    if (layout.contains("nest"))
        ground.nest = ReadNest(layout["nest"]);
    return ground;
}

} // namespace

IslandPlan::IslandPlan() {
    const auto items = TWGame::LoadTable<Json>("Data/GroundItems");
    TWGame::ReadTable("Data/IslandItems", [&](const Json& layouts) {
        // A ground without a layout throws, while a layout without a ground is passed over.
        for (const auto& [id, item] : items)
            grounds_.push_back(ReadGround(item, layouts.at(id)));
    });
}

const GroundPlan& IslandPlan::Ground(std::string_view id) const {
    const auto ground = std::ranges::find(grounds_, id, &GroundPlan::id);
    if (ground == grounds_.end())
        throw Engine::AssetError(fmt::format("The island has no ground \"{}\"", id));
    return *ground;
}

const GroundPlan* IslandPlan::At(int row, int column) const {
    const auto ground = std::ranges::find_if(
        grounds_, [&](const GroundPlan& candidate) { return candidate.row == row && candidate.column == column; });
    return ground == grounds_.end() ? nullptr : &*ground;
}

const GroundPlan* IslandPlan::Neighbour(const GroundPlan& ground, Side side) const {
    const Vec2 step = Outward(side);
    // In a step, x counts columns and y counts rows: (0, 1) from row 2, column 3 leads to row 3,
    // column 3.
    return At(ground.row + static_cast<int>(step.y), ground.column + static_cast<int>(step.x));
}

const GroundPlan* IslandPlan::NestNeighbour(const GroundPlan& ground, Side side) const {
    const GroundPlan* neighbour = Neighbour(ground, side);
    // The tests run from left to right, so the ids are compared only once both nests are known to
    // exist.
    const bool shared = neighbour && neighbour->nest && ground.nest && neighbour->nest->id == ground.nest->id;
    return shared ? neighbour : nullptr;
}

} // namespace Content::Island
