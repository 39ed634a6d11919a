#pragma once

#include "content/kit/Model.h"

#include <functional>
#include <vector>

namespace Content::Figures {

/// The colours and the build of a visitor.
struct Look {
    Color fur;
    Color top;
    Color front; ///< the strip down the chest: a shirt under a jacket, an apron, a bib
    Color bottom;
    Color shoes;
    float girth = 1;
    bool skirt = false;
    bool striped = false; ///< the top is hooped in the colour of `front`
};

/// An upright animal in the making: a clothed body and a bare head on the skeleton that all visitors share. Features
/// are added in the space of the head, whose middle is the origin. A crowd of these is on screen at once, so the parts
/// are as spare as they can be, and flat patches stand in for solids wherever they will do.
class Tourist {
public:
    explicit Tourist(const Look& look);

    /// Adds to the head, in its space.
    Tourist& OnHead(const std::function<void(Model&)>& build);
    /// Adds to the trunk, in the space of the whole figure.
    Tourist& OnBody(const std::function<void(Model&)>& build);

    Tourist& Eyes();
    /// An oval on both halves of the face, `at` from the middle of a half. Higher layers cover lower ones.
    Tourist& Patch(Vec2 at, Vec2 radii, Color color, int layer = 1, int sides = 6);
    Tourist& Muzzle(float width, float length, Color color, Color nose);
    Tourist& Beak(float width, float length, Color color);
    /// `lean` is in degrees outwards.
    Tourist& PointedEars(Vec2 size, float lean, Color color, Color inside);
    Tourist& RoundEars(Vec3 at, Vec2 radii, float lean, Color color, Color inside);
    /// A lathe set on the crown, with a colour to each band.
    Tourist& Hat(const std::vector<ProfilePoint>& profile, const std::vector<Color>& bands, int sides = 6);
    Tourist& Tail(const std::vector<Ring>& rings, Color color, Color tip);
    /// A flat convex piece on the chest, mirrored: lapels, a bow, a necklace. Anticlockwise in x and y.
    Tourist& Trim(const std::vector<Vec2>& outline, Color color);

    Model Build() const { return model_; }

private:
    void AddTrunk();
    void AddLimbs();
    Shape Oval(Vec2 at, Vec2 radii, Color color, int layer, int sides);

    Look look_;
    Model model_;
};

} // namespace Content::Figures
