#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Widget;
}

namespace TWGame {

/// A button at the side of the HUD that slides in and is tucked away again. One that is tucked away and shakes peeks
/// out and wiggles there, which is how an offer asks for a tap. It starts slid in.
class HidableButtonPresenter : public Component {
public:
    // Anchored x, in canvas units.
    float hidedX = 0;
    float showX = 0;
    float shakeStartX = 0;
    float shakeStrength = 0;

    void Show() { Slide(true); }
    void Hide() { Slide(false); }
    void StartShake();
    void StopShake();

    bool IsShowing() const { return isShowing_; }
    bool IsShaking() const { return shake_.IsActive(); }

private:
    void Awake() override;

    void Slide(bool in);
    float RestingX() const { return isShowing_ ? showX : hidedX; }
    void SetX(float x) const;

    Ref<Widget> rectTransform_;
    bool isShowing_ = true;
    Tween slide_;
    Tween shake_;
};

} // namespace TWGame
