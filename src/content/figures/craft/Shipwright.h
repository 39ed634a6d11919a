#pragma once

#include "content/kit/Model.h"

#include <vector>

// The pieces that vessels are put together from. Lengths run along x, with the bow towards +x.
namespace Content::Figures {

struct Hull {
    float length;
    float beam;
    float deck; ///< its height above the water
    Color bottom;
    Color side;
    Color rim;
    float bulwark = 0.35f; ///< how far the rim stands above the deck
};

struct Cabin {
    Vec3 size;
    Color wall;
    Color roof;
    int windows = 2; ///< on each long side
};

/// The outline of a deck from above: round at the stern and pointed at the bow.
std::vector<Vec2> DeckPlan(float length, float beam);

void AddHull(Model& model, const Hull& hull);
/// A rail on posts round a plan, standing on y = 0.
Shape AddRailing(Model& model, const std::vector<Vec2>& plan, float height, Color color);
Shape AddCabin(Model& model, const Cabin& cabin);
/// With a puff of steam above it.
Shape AddFunnel(Model& model, float radius, float height, Color color, Color band);
/// A row of `count`, `spacing` apart, that begins at the origin and faces -z.
Shape AddPortholes(Model& model, int count, float spacing, float radius);
/// Upright, facing along z.
Shape AddLifebuoy(Model& model, float radius);
Shape AddFlag(Model& model, float height, Color color);
Shape AddParasol(Model& model, float radius, Color color);
void AddBunting(Model& model, Vec3 from, Vec3 to, int flags);

} // namespace Content::Figures
