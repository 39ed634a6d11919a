#pragma once

#include <string>
#include <vector>

namespace TWGame {

struct GroundItemModel;

/// What the minimap has to say about the park as it stands.
namespace MinimapRules {

enum class BuildingMark { None, Icon, IconAndShine };

/// The mark of the chain of upgrades that ends in that building.
BuildingMark MarkOfBuilding(const std::string& highestID);
/// Whether the nest has takings to collect or room for a waiting dinosaur.
bool NestNeedsPlayer(const std::string& nestID);
/// Those of the grounds with the least still to pay.
std::vector<std::string> ClosestToCompletion(const std::vector<std::string>& lockableGroundIDs);
bool HasRelicToDig(const GroundItemModel& ground);

} // namespace MinimapRules
} // namespace TWGame
