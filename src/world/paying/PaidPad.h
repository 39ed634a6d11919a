#pragma once

#include "engine/scene/Component.h"

namespace TWGame {

/// On a price board's paying volume that reaches beyond the pad, so that an avatar drawn over the pad pays while it
/// stands: the pad itself, a square of this half width round the volume's parent. An avatar that walks by takes
/// coins only where its body meets the pad itself.
class PaidPad : public Engine::Component {
public:
    float halfWidth = 0;
};

} // namespace TWGame
