#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ImageView.h"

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

    void OnAttach() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Tween dip_;
};

} // namespace Engine
