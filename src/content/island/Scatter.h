#pragma once

#include "content/island/GroundPlan.h"
#include "content/island/Landscape.h"
#include "engine/core/Random.h"

#include <vector>

namespace Content::Island {

/// Fills what a ground's roads, plots and boards leave free with plants and rocks, the same on every launch. Nothing
/// tall goes where it would hide a road, a building, a board or a dinosaur from the game's camera.
class Scatter {
public:
    /// `pen`, unless it is empty, is kept for dinosaurs: only a few low things grow there.
    Scatter(const GroundPlan& ground, Rect pen);

    /// The ground's own props, followed by as much of the flora as fits in that many triangles.
    std::vector<Placement> Grow(const Flora& flora, int triangles);

private:
    void Survey(const GroundPlan& ground, Vec2 offset);
    void Sow(const std::vector<std::string_view>& kinds, int most, int mostInPen, int triangles);
    bool Fits(const Placement& candidate) const;
    bool HidesSomething(const Placement& candidate) const;

    Engine::Random random_;
    Rect pen_;
    std::vector<Rect> taken_;
    std::vector<Rect> plots_;
    std::vector<Rect> inView_;
    std::vector<Placement> placed_;
    std::vector<Side> walled_; ///< the sides along which a wall stands for good
    int spent_ = 0;            ///< triangles
};

} // namespace Content::Island
