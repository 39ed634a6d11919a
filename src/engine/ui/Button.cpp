#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

#include <utility>

namespace Engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kDipSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;
constexpr float kWhole = 0.99f; // alpha at which it is drawn as it will stay

/// Its alpha with the groups above it, which fade it in.
float DrawnAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const CanvasGroup* group = each->Get<CanvasGroup>()) {
            alpha *= group->alpha;
            if (group->ignoresParentGroups)
                break;
        }
    }
    return alpha;
}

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

void Button::WaitToBeSeen(float seconds, std::function<bool()> when) {
    seenBeforePress_ = seconds;
    waitsWhen_ = std::move(when);
    inSightSince_ = -1;
}

bool Button::IsSeenLongEnough() const {
    return !Waits() || (inSightSince_ >= 0 && Time::Now() - inSightSince_ >= seenBeforePress_);
}

void Button::Update() {
    if (seenBeforePress_ <= 0)
        return;
    // The wait starts afresh whenever the button has not been drawn whole, or has not asked for one, as when an ad
    // comes back to it.
    if (!Waits() || DrawnAlpha(GetObject()) < kWhole)
        inSightSince_ = -1;
    else if (inSightSince_ < 0)
        inSightSince_ = Time::Now();
}

void Button::OnDisable() {
    inSightSince_ = -1;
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
