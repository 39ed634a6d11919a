#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Content {

/// A soft dark disc on the ground right below something that flies, such as the pterosaur. Seen from above, a flyer
/// high over the plaza and one at head height look alike; the disc under it shows how high it is.
class GroundShadow : public Engine::Component {
public:
    static constexpr float kRadius = 2.2f;
    static constexpr float kLongestDrop = 60; ///< over deeper water than this, no disc shows

    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Object> disc_;
};

} // namespace Content
