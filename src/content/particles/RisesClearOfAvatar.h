#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Content {

/// On an effect that rises from an animal that the avatar stands before, such as the hearts and stars of a stroke: it
/// rises from so high over its place that none of it is drawn over her figure, from her hat to her knees, where the
/// camera shows her, and what of it is in the air goes up with it. It plays as it was given, with as many of them
/// and for as long; only the place it rises from is higher.
class RisesClearOfAvatar : public Engine::Component {
public:
    /// How far round its place the effect's first particles are drawn, in the world.
    float reach = 1.5f;

    void LateUpdate() override;

private:
    std::optional<Engine::Vec3> rest_; ///< its own place, under its parent
    float lift_ = 0;                   ///< how far over that it stands, in the world
};

} // namespace Content
