/*
 * Raises a block's walls and draws their cladding on them. Cladding is drawn for a wall at the
 * origin facing +z, and DressWall then carries it to its side of the block. AddWalls hands the
 * same callback to DressFront and, unless the block is a drum, to DressSides. The overload for a
 * Building also records the block as a solid.
 */
#include "content/buildings/parts/Walls.h"

#include "content/buildings/Building.h"
#include "content/buildings/parts/Fittings.h"

#include <algorithm>

namespace Content::Buildings {
namespace {

using namespace Palette;

constexpr float kDrumSide = 0.4142f;   // of an octagon that is 1 across its flats
constexpr float kDrumRadius = 0.5412f; // to its corners
// Layers are told apart by multiples of this: Frame at 2 covers boards at 1, and Timber's footing
// at 2.5 covers the posts' feet.
constexpr float kSkin = 0.015f;        // how far cladding stands off its wall

// Never 0, so callers can divide by it. A wall 3.1 high holds 3 pitches of 0.95, which Boards then
// stretches to 1.03.
int CountIn(float length, float pitch) {
    return std::max(1, static_cast<int>(length / pitch));
}

void Frame(Model& m, Vec2 wall, float width, Color color) {
    Panel(m, {width, wall.y}, color).At((wall.x - width) / 2, 0, 2 * kSkin).Mirror();
}

void Boards(Model& m, Vec2 wall, const Style& style) {
    const int pairs = CountIn(wall.y, 0.95f);
    const float pitch = wall.y / pairs;
    Panel(m, {wall.x, pitch / 2}, Shade(style.wall, 0.92f)).At(0, 0, kSkin).Repeat(pairs, {0, pitch, 0});
    Frame(m, wall, std::min(0.24f, wall.x / 12), style.trim);
}

void Bamboo(Model& m, Vec2 wall, const Style& style) {
    const int pairs = CountIn(wall.x, 0.7f);
    const float pitch = wall.x / pairs;
    // A strip stands in the middle of each pitch: on a wall 3.9 wide, 5 strips 0.78 apart run from
    // -1.56 to 1.56.
    Panel(m, {pitch / 2, wall.y}, Shade(style.wall, 0.84f))
        .At((pitch - wall.x) / 2, 0, kSkin)
        .Repeat(pairs, {pitch, 0, 0});
    Panel(m, {wall.x, 0.18f}, style.trim).At(0, 0.4f, 2 * kSkin);
}

void Timber(Model& m, Vec2 wall, const Style& style) {
    constexpr float kFooting = 0.8f;
    Panel(m, {wall.x, kFooting}, Stone).At(0, 0, 2.5f * kSkin);
    Panel(m, {wall.x, 0.2f}, style.trim).At(0, kFooting, kSkin);
    Frame(m, wall, std::min(0.3f, wall.x / 9), style.trim);
}

void Masonry(Model& m, Vec2 wall, const Style& style) {
    constexpr float kCourse = 0.62f;
    const float length = std::min(0.8f, wall.x * 0.45f);
    for (int course = 0; course < CountIn(wall.y, kCourse); ++course) {
        const float side = course % 2 == 0 ? 1 : -1;
        // Courses start from alternate ends and step inwards. A stone is shorter than the step of
        // 1.5, so the last one stays on the wall.
        Panel(m, {length, kCourse * 0.7f}, Shade(style.wall, course % 3 == 0 ? 1.12f : 0.86f))
            .At(side * (wall.x - length) / 2, kCourse * course + 0.1f, kSkin)
            .Repeat(CountIn(wall.x, 1.5f), {-side * 1.5f, 0, 0});
    }
}

void Clad(Model& m, Vec2 wall, const Style& style) {
    switch (style.cladding) {
    case Cladding::Plaster:
        Panel(m, {wall.x, 0.55f}, style.trim).At(0, 0, kSkin);
        break;
    case Cladding::Boards:
        Boards(m, wall, style);
        break;
    case Cladding::Bamboo:
        Bamboo(m, wall, style);
        break;
    case Cladding::Timber:
        Timber(m, wall, style);
        break;
    case Cladding::Masonry:
        Masonry(m, wall, style);
        break;
    }
}

void DressWall(Model& model, const Block& block, float turn, Vec2 widthAndDepth, const WallDressing& dress) {
    const float width = block.round ? block.size.x * kDrumSide : widthAndDepth.x;
    // The order matters: out by half the depth, then round the block's middle, then to its foot. A
    // drum 4.6 across gets dressings 1.91 wide, 2.3 out.
    model.Group([&] { dress(width); }).At(0, 0, widthAndDepth.y / 2).Turn(0, turn, 0).At(block.foot);
}

} // namespace

void AddWalls(Model& model, const Block& block, const Style& style) {
    if (block.round)
        model.Cylinder(block.size.x * kDrumRadius, block.size.y, style.wall).At(block.foot);
    else
        model.Box(block.size, style.wall).At(block.foot);
    const auto clad = [&](float width) { Clad(model, {width, block.size.y}, style); };
    DressFront(model, block, clad);
    // The camera sees next to nothing of a drum's flanks.
    if (!block.round)
        DressSides(model, block, clad);
}

void AddWalls(Building& building, const Block& block, const Style& style) {
    AddWalls(building.body, block, style);
    building.solids.push_back({block.foot, block.size, block.round});
}

// A drum runs the dressing three times, so whatever the callback records, it records for each
// wall.
void DressFront(Model& model, const Block& block, const WallDressing& dress) {
    for (const float turn : {0.0f, -45.0f, 45.0f}) {
        if (block.round || turn == 0)
            DressWall(model, block, turn, {block.size.x, block.size.z}, dress);
    }
}

void DressSides(Model& model, const Block& block, const WallDressing& dress) {
    for (const float turn : {-90.0f, 90.0f})
        DressWall(model, block, turn, {block.size.z, block.size.x}, dress);
}

} // namespace Content::Buildings
