#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ear: positioned sounds are heard from the object of the listener enabled last, and with none they sound the same
/// everywhere. Its right is the object's x axis.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
