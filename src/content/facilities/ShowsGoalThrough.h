#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Graphic;
} // namespace Engine

namespace Content {

/// On a panel that stands over the park, such as a nest's across the foot of the screen, where there is no other room
/// for it: while the place that the guide points at, or its pointer, lies under it, its plates thin out, as the side
/// tabs' plates do over a goal, and so does what of its pictures and texts lies over the goal, so that the player sees
/// through it where to go next. Its buttons stay solid, so that they still read as buttons that can be pressed.
class ShowsGoalThrough : public Engine::Component {
public:
    static constexpr float kThinnedPlate = 0.45f; ///< of its own alpha, as a side tab's
    static constexpr float kThinned = 0.3f;       ///< of what lies over the goal

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Thinned {
        Engine::Ref<Engine::Graphic> graphic;
        float alpha = 1; ///< its own
    };

    std::vector<Thinned> thinned_;
};

} // namespace Content
