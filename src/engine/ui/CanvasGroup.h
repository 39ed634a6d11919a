#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades a widget together with everything below it. What has faded out completely is not drawn and takes no presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true; ///< when off, presses are still caught but no control below answers them
    /// Its alpha stands in for those of the groups above it, rather than thinning it further: what must stay readable
    /// in a sign that thins out, as a price. What has faded out completely above it is still not drawn.
    bool ignoresParentGroups = false;

    void OnAttach() override;
};

} // namespace Engine
