#pragma once

#include "app/Table.h"
#include "visitors/npc/NPCModel.h"
#include "visitors/npc/VisitMetaData.h"

#include <optional>
#include <vector>

/// The middle of a visitor's route: what it will look at between the gate and the way out.
namespace TWGame::VisitorStops {

inline constexpr int kMostStops = 10;

/// A building or a nest that visitors may go to.
struct Attraction {
    NPCModel::Purpose purpose = NPCModel::Purpose::Construction;
    std::string id;
    int weight = 0;
};

/// All of them when there are few; otherwise ten drawn by weight, the buildings ahead of the nests.
std::vector<Attraction> Choose(std::vector<Attraction> attractions);

/// The chosen attractions of the park in random order, then a road point if there is room for one. None in a scene
/// without road points.
std::optional<std::vector<NPCModel::PurposeModel>> Plan(const Table<VisitMetaData>& places);

/// The buildings, then the nests.
std::vector<Attraction> ParkAttractions();

} // namespace TWGame::VisitorStops
