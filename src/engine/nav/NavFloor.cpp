/*
 * Holds a patch of walkable triangles, enters it with Navigation on Awake, and hands out its
 * corners in world space, three in a row for each triangle.
 */
#include "engine/nav/NavFloor.h"

#include "engine/core/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Engine {

NavFloor::NavFloor(std::string agentType, std::vector<Vec3> points, std::vector<std::uint32_t> indices)
    : agentType_(std::move(agentType)), points_(std::move(points)), indices_(std::move(indices)) {}

void NavFloor::AppendWorldTriangles(std::vector<Vec3>& triangles) const {
    for (const std::uint32_t index : indices_) {
        // An index past the points throws std::out_of_range.
        triangles.push_back(GetObject().ToWorld(points_.at(index)));
    }
}

void NavFloor::Awake() {
    Service<Navigation>().floors_.emplace_back(this);
}

} // namespace Engine
