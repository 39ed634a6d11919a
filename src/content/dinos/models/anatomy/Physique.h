#pragma once

#include "content/kit/Model.h"

// The proportions and colours of a species. Lengths are in any one unit: the finished animal is scaled to its size.
namespace Content::Dinos {

enum class Markings { None, Stripes, Bands, Saddle, Spots };

struct Coat {
    Color hide;
    Color belly;
    Color mark;
    Markings markings = Markings::None;
};

/// Runs forward from the hips, which stand over the origin.
struct Torso {
    float length;
    Vec2 radius; ///< half the width and half the depth, at the belly
    float hipHeight;
    float chestHeight;
    float chestGirth = 0.8f; ///< as a share of the belly's
    float arch = 0;          ///< how far the middle of the back is raised
};

struct Neck {
    float forward;
    float up;
    float baseRadius;
    float topRadius;
    float bow = 0; ///< pushes the middle forward, like a swan's
};

struct Tail {
    float length;
    float radius;
    float lift = 0; ///< height of the tip above the hips
    float sag = 0;  ///< how far the middle hangs below the straight line
};

enum class Mouth { Lips, Teeth, Beak, Bill, Spear };

struct Head {
    float length;
    Vec2 skull; ///< half the width and half the height
    Vec2 snout;
    float eye; ///< radius
    Mouth mouth = Mouth::Lips;
    Color beak = Palette::Bone;
    float pitch = 5; ///< degrees, nose down
};

struct Physique {
    Coat coat;
    Torso torso;
    Neck neck;
    Tail tail;
    Head head;
};

} // namespace Content::Dinos
