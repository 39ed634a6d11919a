#pragma once

#include "content/island/GroundPlan.h"

#include <string_view>
#include <vector>

namespace Content::Island {

/// The plans of all the grounds, read from the tables on first use: `Service<IslandPlan>()`.
class IslandPlan {
public:
    IslandPlan();

    /// In the order of the ground table.
    const std::vector<GroundPlan>& Grounds() const { return grounds_; }
    /// Throws for an unknown id.
    const GroundPlan& Ground(std::string_view id) const;
    /// Null where there is only sea.
    const GroundPlan* At(int row, int column) const;
    const GroundPlan* Neighbour(const GroundPlan& ground, Side side) const;
    /// The neighbour on that side if it belongs to the same nest, else null.
    const GroundPlan* NestNeighbour(const GroundPlan& ground, Side side) const;

private:
    std::vector<GroundPlan> grounds_;
};

} // namespace Content::Island
