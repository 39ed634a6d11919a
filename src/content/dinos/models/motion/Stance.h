#pragma once

#include "content/dinos/models/Species.h"
#include "engine/anim/Pose.h"

#include <array>

namespace Content::Dinos {

/// What a species' movements are scaled to.
struct Frame {
    Gait gait;
    float length; ///< of the whole animal
    float hipHeight;
    float neckEase; ///< below 1 for a long neck, which a small bend carries a long way
    float stoop;    ///< below 1 for a head that is carried low, and has not far to go to the ground
};

/// One moment of a movement, in terms that fit every body plan. Angles are in degrees.
struct Stance {
    struct Limb {
        float swing = 0; ///< backward
        float bend = 0;  ///< at the knee or the elbow
        float raise = 0; ///< outward and up: wings, flippers and waving arms
        float curl = 0;  ///< the same for the outer half
    };

    Vec3 shift{0};    ///< of the whole animal
    float rear = 0;   ///< onto the hind feet
    float roll = 0;   ///< of the whole animal
    float sink = 0;   ///< of the body between the legs, as a share of the hip height
    float lean = 0;   ///< of the body, nose down
    float twist = 0;  ///< of the body, to the right
    float breath = 0; ///< -1 to 1
    float neckDown = 0;
    float neckRight = 0;
    Vec3 head{0}; ///< down, right, tilt
    float jaw = 0;
    float lids = 0; ///< 0 open to 1 shut
    float tailUp = 0;
    float tailSway = 0;         ///< how far each link swings
    float tailPhase = 0;        ///< where the wave that runs down the tail is
    std::array<Limb, 2> hind{}; ///< right, left
    std::array<Limb, 2> front{};

    void WriteTo(Engine::Pose& pose, const Frame& frame) const;
};

} // namespace Content::Dinos
