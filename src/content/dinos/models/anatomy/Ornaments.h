#pragma once

#include "content/dinos/models/anatomy/Animal.h"

#include <vector>

// The horns, plates, crests and feathers that tell one species from another.
namespace Content::Dinos {

/// A horn that leaves `base` for `tip`, its middle pushed aside by `bend`.
Shape Horn(Model& model, Vec3 base, Vec3 tip, float radius, Color color, Vec3 bend = {0, 0, 0});
/// A leaf-shaped plate or feather that stands on the origin, thin in x.
Shape Blade(Model& model, float height, float width, Color color, Color tip);
/// An outline drawn from the side (forward, up), thin in x.
Shape Fin(Model& model, const std::vector<Vec2>& outline, float thickness, Color color);
/// A fan of feathers about the y axis, spread over `degrees` from front to back.
Shape Plume(Model& model, int feathers, float degrees, float length, Color color, Color tip);

/// A small wing on each forearm.
void AddArmFeathers(Animal& animal, int feathers, float length, Color color, Color tip);
/// A fan across the end of the tail, `lean` degrees back from upright.
void AddTailFan(Animal& animal, int feathers, float length, float lean, Color color, Color tip);

struct Frill {
    Vec2 radius;
    Color inner;
    Color rays;
    Color rim;
    int spikes = 9;
    float spikeLength = 0.3f;
    Color spike = Palette::White;
};

void AddFrill(Animal& animal, const Frill& frill);

struct Sail {
    float from; ///< station
    float to;
    int panels;
    float height;
    Color color;
    Color rib;
    Color rim;
};

void AddSail(Animal& animal, const Sail& sail);
/// A row of small blunt spikes down the ridge of the back.
void AddRidge(Animal& animal, const Row& row, float height, Color color);

} // namespace Content::Dinos
