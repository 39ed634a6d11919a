#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ImageView.h"

#include <functional>

namespace Engine {

/// Makes a widget pressable. It dips under the finger, and runs its actions in the order they were added when the
/// finger lifts on it. However small it is drawn, it answers over `kMinTouchSize` each way.
class Button : public Component {
public:
    static constexpr float kMinTouchSize = 88; // canvas units

    Event<> onClick;
    /// The picture that the game swaps to show a state: the background, or the icon of a switch.
    Ref<ImageView> image;

    bool IsInteractable() const { return interactable_; }
    /// A button that is not interactable is drawn grey, and swallows presses.
    void SetInteractable(bool interactable);

    /// Runs the actions as a press would, if the button is active and interactable.
    void Click();
    void ShowPressed(bool pressed);

    /// While `when` holds, or always without it, a press counts only once the button has been in sight, whole and
    /// unfaded, for that many seconds: for a button that costs the player something at once, as an ad, which a finger
    /// that came down as the button appeared under it must not press. 0 lets every press count.
    void WaitToBeSeen(float seconds, std::function<bool()> when = {});
    /// Whether a press on it counts now.
    bool IsSeenLongEnough() const;

    void OnAttach() override;
    void Update() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Tween dip_;
    bool Waits() const { return seenBeforePress_ > 0 && (!waitsWhen_ || waitsWhen_()); }

    float seenBeforePress_ = 0;
    std::function<bool()> waitsWhen_;
    double inSightSince_ = -1; ///< game time since it has been drawn whole while it waits; below 0 while it is not
};

} // namespace Engine
