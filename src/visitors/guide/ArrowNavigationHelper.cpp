/*
 * Passes the arrow between navigation points, found by tag in the scene, and one shared hold on a
 * plain position. GuideToID first makes the other points let go, then drops the position, and only
 * then starts the target point. Two holds running at once would each show their own target in
 * every frame, so this order keeps them apart.
 */
#include "visitors/guide/ArrowNavigationHelper.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "dinos/nests/NestManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowHold.h"
#include "visitors/guide/ArrowNavigationPointPresenter.h"

#include <algorithm>

namespace TWGame::ArrowNavigationHelper {
namespace {

using Point = ArrowNavigationPointPresenter;

// A type of its own, so that Service can find this hold by type.
struct PositionGuidance : ArrowHold {};

std::vector<Point*> Points() {
    std::vector<Point*> points;
    for (const Object* object : Object::FindAllWithTag(TWConstant::ARROW_NAVIGATION_POINT_TAG))
        points.push_back(&object->Require<Point>());
    return points;
}

} // namespace

bool IsGuidingNestOrResearchCenter() {
    return std::ranges::any_of(Points(), &Point::IsGuiding);
}

bool IsBeginningEnable() {
    return Park().arrowGuideManager->IsBeginningOver();
}

std::string NestPointID(std::string_view nestID) {
    return fmt::format("anp_{}", nestID);
}

// Tries the nest the dinosaur lives in, then the one named in its metadata, then an unlocked nest
// for its type, and last the first unlocked empty one.
std::optional<std::string> NestFor(const DinoModel& dinosaur) {
    NestManager& nests = *Park().nestManager;
    if (dinosaur.HaveNest())
        return dinosaur.nestedID;
    if (!dinosaur.metadata.nestID.empty())
        return dinosaur.metadata.nestID;
    if (const NestModel* kin = nests.UnlockedNestForDinoType(dinosaur.metadata.type))
        return kin->nestID;
    if (const std::vector<NestModel*> empty = nests.UnlockedEmptyNests(); !empty.empty())
        return empty.front()->nestID;
    return std::nullopt;
}

void NavDino(const DinoModel& dinosaur) {
    if (const std::optional<std::string> nestID = NestFor(dinosaur))
        GuideToNest(*nestID);
}

bool IsAvatarAtPoint(std::string_view pointID) {
    return std::ranges::any_of(
        Points(), [pointID](const Point* point) { return point->navigationPointID == pointID && point->HasAvatar(); });
}

bool IsAvatarAtNestFor(const DinoModel& dinosaur) {
    const std::optional<std::string> nestID = NestFor(dinosaur);
    return nestID && IsAvatarAtPoint(NestPointID(*nestID));
}

bool IsAvatarAtResearchCenter() {
    return IsAvatarAtPoint(Point::RESEARCH_CENTER_POINT_ID);
}

void GuideToNest(std::string_view nestID) {
    GuideToID(NestPointID(nestID));
}

void GuideToResearchCenter() {
    GuideToID(Point::RESEARCH_CENTER_POINT_ID);
}

void GuideToID(std::string_view pointID) {
    if (!IsBeginningEnable())
        return;
    // The others first: one that lets go of the arrow brings the beginner protection back.
    Point* target = nullptr;
    for (Point* point : Points()) {
        if (point->navigationPointID == pointID)
            target = point;
        else
            point->TryDismissArrow();
    }
    // With no point of that id the others have still let go, but a position being shown stays.
    if (target) {
        TryDismissGuideToPosition();
        target->NavToThisPoint();
    }
}

void TryGuideToPosition(Vec3 position) {
    // A request that comes while a point has the arrow is dropped, not queued, so the caller has
    // to ask again afterwards.
    if (!IsGuidingNestOrResearchCenter())
        Service<PositionGuidance>().Begin(0, [position] { return position; });
}

void TryDismissGuideToPosition() {
    Service<PositionGuidance>().End();
}

std::optional<Vec3> JudgeLeastCostObjPosition() {
    const std::optional<NormalGuideModel> cheapest = NormalGuideModel::Cheapest();
    // Empty both when nothing is left to pay for and when the cheapest thing has no view to stand
    // at.
    return cheapest ? cheapest->Position() : std::nullopt;
}

} // namespace TWGame::ArrowNavigationHelper
