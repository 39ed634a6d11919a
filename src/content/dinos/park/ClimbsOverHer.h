#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Content {

/// On the wild pterosaur: the park's camera looks down steeply from behind the avatar, so that a flyer which passes
/// between it and her, high as it is, is drawn beside her or over her and reads as flying at her height along the
/// road. Where its figure comes near hers on the screen, it climbs over her line of sight, as far as its figure is then
/// drawn above her hat, and glides down again as it passes on; elsewhere it keeps the height that it flies at.
class ClimbsOverHer : public Engine::Component {
public:
    /// Highest above its flight, in units: well below the camera, however near it comes.
    static constexpr float kHighestClimb = 9;

    /// The figure that it moves, which its presenter sets over the point that flies its curves in every frame.
    Engine::Ref<Engine::Object> animal;

    void LateUpdate() override;

private:
    float climb_ = 0;
    Engine::Vec3 placed_{0}; ///< where it was drawn in the last frame
};

} // namespace Content
