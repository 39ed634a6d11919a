#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"

#include <utility>

namespace Engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kDipSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;

} // namespace

void Button::OnAttach() {
    Widget::Of(GetObject()).catchesTouches = true;
    image = GetObject().Get<ImageView>();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Widget::Of(GetObject()).greyed = !interactable;
}

void Button::Click() {
    // Caught here, so that the log names the button and the other fingers of the frame are still served.
    if (interactable_ && IsRunning())
        Log::Guarded(GetObject().Path(), onClick);
}

void Button::ShowPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) == pressed)
        return;
    Widget& widget = Widget::Of(GetObject());
    dip_.Kill();
    dip_ = Tweens::Value(
        GetObject(), [&widget] { return widget.pressScale; }, [&widget](float scale) { widget.pressScale = scale; },
        pressed ? kPressedScale : 1.0f, pressed ? kDipSeconds : kRiseSeconds);
    if (!pressed)
        dip_.Eased(Ease::OutBack);
}

} // namespace Engine
