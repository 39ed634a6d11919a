#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Triangles that one kind of walker may walk on. They count from the next time that kind's mesh is built, if the floor
// is active then. Floors that touch or overlap merge.
class NavFloor : public Component {
public:
    // `points` are in the object's own space, `indices` three to a triangle in either winding.
    NavFloor(std::string agentType, std::vector<Vec3> points, std::vector<std::uint32_t> indices);

    const std::string& AgentType() const { return agentType_; }
    void AppendWorldTriangles(std::vector<Vec3>& triangles) const;

    void Awake() override;

private:
    std::string agentType_;
    std::vector<Vec3> points_;
    std::vector<std::uint32_t> indices_;
};

} // namespace Engine
