#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageView.h"

namespace Engine {

/// A bar that shows a share from 0 to 1 by how far its `fill` image reaches. The player cannot drag it.
class Slider : public Component {
public:
    Ref<ImageView> fill;

    float Value() const { return fill->FillAmount(); }
    /// Held within 0 and 1; what is not a number (a share of nothing) counts as 0.
    void SetValue(float value) { fill->SetFillAmount(value); }
};

} // namespace Engine
