#pragma once

#include "content/buildings/Building.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace Content::Buildings {

/// The solids of a small piece of a building that the avatar walks into, as a counter, the wares in a yard or a
/// lantern: fitted to what is drawn of triangles `first` up to `last` of `model` as high as her body, one over another,
/// each a box turned the way the piece lies, or a drum where it is round. None for what she steps over.
std::vector<Building::Solid> FitSolids(const Model& model, std::size_t first, std::size_t last);

/// Builds a piece into `model`, placed as `build` places it, and makes it solid where it is drawn.
void AddSolidPiece(Building& building, Model& model, const std::function<void()>& build);

/// How far apart two solids stand across the ground, where they come nearest, and the way from the first to the
/// second there; none apart where they meet.
struct Apart {
    float distance = 0;
    Vec2 way{0};
};
Apart HowFarApart(const Building::Solid& a, const Building::Solid& b);

/// As `AddSolidPiece`, for a piece that `build` builds into a model moved by a shift: where it stands nearer than her
/// room to pass to what is solid already, it is moved up against that instead, so that she is never caught between
/// the two where she expected to slip on past. How far it was moved.
Vec3 AddSolidPieceAgainst(Building& building, Model& model, const std::function<void(Model&, Vec3)>& build);

/// The posts that a piece of the island's scenery stands on, for one put in a yard at `at`, scaled and turned so.
void AddSceneryPosts(Building& building, std::string_view kind, float scale, Vec3 at, float turn = 0);

} // namespace Content::Buildings
