#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A number drawn evenly between two, anew for each particle.
struct Between {
    float min = 0;
    float max = 0;
};

/// What a particle with neither sprite nor mesh looks like.
enum class ParticleShape { Puff, Star, Sparkle, Heart, Confetti };

/// The recipe of a particle effect. Lengths and directions are in the emitter's own space.
struct ParticleSettings {
    int burst = 0;              ///< Particles at the start of each run.
    float rate = 0;             ///< Particles a second.
    float rateOverDistance = 0; ///< Particles for each unit that the emitter moves.
    float duration = 1;         ///< Seconds of one run.
    bool loops = false;
    bool playsWhenEnabled = false;
    /// Particles move along with the emitter. Needed inside a dialog; otherwise they stay behind in the world.
    bool followsEmitter = false;

    Between lifetime{1, 1}; ///< Seconds.
    Between speed{2, 4};
    Between size{0.5f, 0.5f}; ///< Across; for a mesh, its scale.
    Between spin{0, 0};       ///< Degrees a second. A particle that spins starts at any angle.
    Vec3 direction{0, 1, 0};
    float spread = 30; ///< Degrees around the direction; 180 is every way.
    bool flat = false; ///< Directions stay in the plane of x and y.
    Vec3 area{0};      ///< The box in which particles are born.
    Vec3 gravity{0};
    float drag = 0; ///< The share of its speed that a particle loses a second, compounded.

    ParticleShape shape = ParticleShape::Puff;
    SpritePtr sprite{};
    MeshPtr mesh{}; ///< Small and convex, such as a coin; it tumbles as it spins.
    bool additive = false;
    std::vector<Color> colors{Color{1, 1, 1, 1}}; ///< Each particle takes one.
    /// These run from birth at 0 to death at 1, and multiply the particle's own size and colour (red, green, blue,
    /// alpha).
    Curve<float> sizeOverLife{{0, 1}};
    Curve<Vec4> colorOverLife{{0.6f, Vec4(1)}, {1, Vec4(1, 1, 1, 0)}};
    float alpha = 1; ///< Multiplies the opacity of every particle, those in the air too.
};

} // namespace Engine
