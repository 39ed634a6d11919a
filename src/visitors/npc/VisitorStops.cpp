/*
 * Builds the middle part of a visitor's route. Plan gathers the park's attractions, lets Choose
 * thin them out by weight, turns each into a step at a random point on unlocked ground, shuffles
 * the steps and may end with a road point. An attraction that yields no step is dropped, so a
 * route can be shorter than the choice it came from, or even empty.
 */
#include "visitors/npc/VisitorStops.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/helpers/BaseExtension.h"
#include "app/helpers/GameHelper.h"
#include "dinos/nests/NestManager.h"
#include "engine/core/Random.h"
#include "engine/core/StableSort.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

namespace TWGame::VisitorStops {
namespace {

using Purpose = NPCModel::Purpose;
using Step = NPCModel::PurposeModel;

constexpr int kTriesForOpenGround = 100;
constexpr float kWalkingHeight = 3; // a building's visit points are given at sea level

bool IsOnOpenGround(Vec3 position) {
    return Park().groundManager->IsGroundUnlocked(GameHelper::InferGroundIDWithPosition(position));
}

// Needs at least one attraction. The draw is a mark on the running sum of the weights: with
// weights 2 and 3, a draw of 3 passes the first (2 < 3) and takes the second (5). Erasing the
// winner keeps it from being drawn twice.
Attraction TakeByWeight(std::vector<Attraction>& attractions) {
    int total = 0;
    for (const Attraction& attraction : attractions)
        total += attraction.weight;
    const int draw = Service<Random>().Range(0, total + 1);

    auto taken = attractions.begin();
    for (int sum = taken->weight; sum < draw; sum += taken->weight)
        ++taken;
    Attraction attraction = std::move(*taken);
    attractions.erase(taken);
    return attraction;
}

// Part of a path may cross locked ground, so points are drawn until one lies on open ground. Gives
// nothing for an empty path or when every try fails.
std::optional<Step> StepAt(const Attraction& attraction, const VisitMetaData& place) {
    const std::vector<Vec3> path = place.Positions();
    for (int tries = 0; tries < kTriesForOpenGround && !path.empty(); ++tries) {
        Vec3 point = GameHelper::ChooseRandomPoint(path);
        if (!IsOnOpenGround(point))
            continue;
        if (attraction.purpose == Purpose::Construction)
            point.y += kWalkingHeight;
        return Step{attraction.purpose, {attraction.id, point}, place.LookAtPosition()};
    }
    return std::nullopt;
}

} // namespace

std::vector<Attraction> ParkAttractions() {
    std::vector<Attraction> attractions;
    for (const ConstructionItemModel* building : Park().constructionManager->IsEnableForNpcToVisitCons())
        attractions.push_back(
            {Purpose::Construction, building->ConstructionID, building->MetaData.FunctionalModel->Rate});
    for (const NestModel* nest : Park().nestManager->NPCVisitableNestModels())
        attractions.push_back({Purpose::Nest, nest->nestID, nest->metadataModel.Rate});
    return attractions;
}

std::vector<Attraction> Choose(std::vector<Attraction> attractions) {
    if (std::ssize(attractions) <= kMostStops)
        return attractions;
    std::vector<Attraction> chosen;
    while (std::ssize(chosen) < kMostStops)
        chosen.push_back(TakeByWeight(attractions));
    // Only the two groups are put in order; within each, the order of the draws stays.
    StableSortBy(chosen, [](const Attraction& attraction) { return attraction.purpose == Purpose::Nest; });
    return chosen;
}

std::optional<std::vector<Step>> Plan(const Table<VisitMetaData>& places) {
    // Whether there are road points is tested before the locked ones are removed: a scene without
    // them gets no plan, while one whose road points are all locked still gets its attractions.
    std::vector<Object*> roadPoints = Object::FindAllWithTag(TWConstant::LOGIC_ROAD_POINT_TAG);
    if (roadPoints.empty())
        return std::nullopt;

    std::vector<Step> steps;
    for (const Attraction& attraction : Choose(ParkAttractions())) {
        const VisitMetaData* place = places.Find(attraction.id);
        if (auto step = place ? StepAt(attraction, *place) : std::nullopt)
            steps.push_back(std::move(*step));
    }
    steps = BaseExtension::Shuffled(std::move(steps));

    std::erase_if(roadPoints, [](const Object* point) { return !IsOnOpenGround(point->Position()); });
    // Counts the steps that were really made, so a dropped attraction also leaves room for the
    // road point.
    if (std::ssize(steps) < kMostStops && !roadPoints.empty()) {
        const Object& point = *Service<Random>().Pick(roadPoints);
        steps.push_back({Purpose::RoadPoint, {point.Name(), point.Position()}});
    }
    return steps;
}

} // namespace TWGame::VisitorStops
