#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Sandbox {

/// One of the crowd: walks its navigation agent from one random point to the next.
class Wanderer : public Engine::Component {
public:
    using Points = std::shared_ptr<const std::vector<Engine::Vec3>>;

    explicit Wanderer(Points points) : points_(std::move(points)) {}

    void Update() override;

private:
    Points points_;
};

} // namespace Sandbox
