#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace TWGame {
struct DinoModel;
}

/// The two ways to borrow the arrow. A dialog sends it to a navigation point, a nest or the research centre, where it
/// stays until the player gets there. The guide manager sends it to a position, and gives way to a navigation point.
namespace TWGame::ArrowNavigationHelper {

/// Whether the beginner guide is over. Until then nothing is sent to a navigation point.
bool IsBeginningEnable();

std::string NestPointID(std::string_view nestID);

/// To the dinosaur's nest, or to one where it could settle.
void NavDino(const DinoModel& dinosaur);
/// The nest that `NavDino` sends the arrow to, if any.
std::optional<std::string> NestFor(const DinoModel& dinosaur);
/// Whether the avatar already stands at the navigation point: an arrow sent there is done at once.
bool IsAvatarAtPoint(std::string_view pointID);
/// Whether the avatar already stands where `NavDino` would send the arrow.
bool IsAvatarAtNestFor(const DinoModel& dinosaur);
bool IsAvatarAtResearchCenter();
void GuideToNest(std::string_view nestID);
void GuideToResearchCenter();
void GuideToID(std::string_view pointID);
/// Whether a navigation point has the arrow, or will have it once its short delay is over.
bool IsGuidingNestOrResearchCenter();

/// Takes the place of any earlier position.
void TryGuideToPosition(Engine::Vec3 position);
void TryDismissGuideToPosition();

/// The price board with the least still to pay.
std::optional<Engine::Vec3> JudgeLeastCostObjPosition();

} // namespace TWGame::ArrowNavigationHelper
