#pragma once

#include "content/buildings/parts/Style.h"

#include <string_view>

// The small parts that buildings share. What hangs on a wall has the wall in the plane z = 0 and faces +z.
namespace Content::Buildings {

/// The height of the platform that most buildings stand on.
inline constexpr float kFloor = 0.25f;

enum class Region { Harbour, Jungle, Highland };

/// A platform that fills a plot, in the region's paving.
Shape Platform(Model& m, Vec2 size, Region region);

// Flat, and seen only from +z.
Shape Panel(Model& m, Vec2 size, Color color);
/// Centred on the origin.
Shape Roundel(Model& m, float radius, Color color, int sides = 8);
/// A convex outline, which may run either way round.
Shape Cutout(Model& m, std::vector<Vec2> outline, Color color);
Shape Arch(Model& m, Vec2 size, Color color);

Shape Window(Model& m, Vec2 size, Color frame, Color pane = Palette::Glass);
Shape ArchedWindow(Model& m, Vec2 size, Color frame, Color pane = Palette::Glass);
/// Centred on the origin.
Shape Porthole(Model& m, float radius, Color frame);
Shape Clock(Model& m, float radius, Color rim);
Shape Door(Model& m, Vec2 size, Color frame, Color leaf);
/// Hangs from the origin, and slopes out and down to a scalloped edge.
Shape Awning(Model& m, Vec2 widthAndReach, Color first, Color second);
Shape Column(Model& m, float height, Color color);

/// Centred on the origin, facing +z.
Shape Star(Model& m, float radius, Color color, int points = 5);
Shape Coin(Model& m, float radius);
/// Centred on the origin, facing +z.
Shape Lifebuoy(Model& m);
Shape Pennant(Model& m, float height, Color color);
/// A sagging string of little flags.
Shape Bunting(Model& m, Vec3 from, Vec3 to, int flags);
Shape Torch(Model& m);
Shape Lantern(Model& m, Color post);
Shape Barrel(Model& m, Color color);

/// One of the island's plants, rocks or pieces of furniture.
Shape Scenery(Model& m, std::string_view kind, float scale = 1);

} // namespace Content::Buildings
