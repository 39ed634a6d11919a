#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades a widget together with everything below it. What has faded out completely is not drawn and takes no presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true; ///< when off, presses are still caught but no control below answers them

    void OnAttach() override;
};

} // namespace Engine
