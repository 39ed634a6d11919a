#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Content {

/// On the wild pterosaur: the park's camera looks down steeply from behind the avatar, so that a flyer which passes
/// between it and her, high as it is, is drawn beside her or over her and reads as flying at her height along the
/// road. Where its figure comes near hers on the screen, it climbs over her line of sight, as far as its figure is then
/// drawn above her hat, and glides down again as it passes on; elsewhere it keeps the height that it flies at.
/// So high, it passes close by the eye, above all as it climbs, and was drawn as large as a third of the screen there:
/// a giant low over the plaza. Nearer the eye than `kFullSizeWithin`, its figure is made smaller in proportion, so that
/// it is never drawn larger than it is from there, a bird's size.
class ClimbsOverHer : public Engine::Component {
public:
    /// Highest above its flight, in units: well below the camera, however near it comes.
    static constexpr float kHighestClimb = 9;
    /// From the eye, in units: about as far as it is over the far side of a nest beyond her, where it spans a fifth of
    /// the screen.
    static constexpr float kFullSizeWithin = 44;

    /// The figure that it moves, which its presenter sets over the point that flies its curves in every frame.
    Engine::Ref<Engine::Object> animal;

    void Start() override;
    void LateUpdate() override;

private:
    Engine::Vec3 scale_{1}; ///< of its figure, as its template made it
    float climb_ = 0;
    Engine::Vec3 placed_{0}; ///< where it was drawn in the last frame
};

} // namespace Content
