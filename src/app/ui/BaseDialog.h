#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace TWGame {

/// What every dialog shares: the same way of opening and closing, a close button, and a refresh whenever the active
/// boosts change. A dialog that is closing takes no more presses.
class BaseDialog : public Component {
public:
    /// For dialogs that show values which depend on the boosts.
    virtual void Refresh() {}

    virtual void Show();
    /// Pops the panel up as it fades in, then calls back.
    virtual void ShowWithScale(std::function<void()> callback = {});
    /// Fades out and destroys the dialog; the next use builds it anew.
    virtual void DismissWithDestroy();
    virtual void Dismiss();
    virtual void DismissWithScale();
    /// For a dialog that the avatar walks away from: it stays a moment longer, taking no presses, and for good if it is
    /// shown again.
    void DismissAfterLingering();

    BaseDialog& SetTitle(std::string newTitle);

    /// From the start of an opening to the start of a closing.
    bool IsShowing() const { return isShowing_; }
    /// The place in the park whose panel this is, as a nest's at its doorstep, if it is one: the card over that place
    /// says less than its panel, and is not shown beside it.
    virtual Object* PanelOf() const { return nullptr; }

    Ref<Button> closeButton; ///< optional
    Ref<Object> canvas;      ///< all that is seen; inactive while the dialog is closed
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> title;
    Ref<Object> bgImageRect; ///< the panel

protected:
    void Awake() override;
    /// Shows it whole at once, for a dialog that brings in its parts itself.
    void ShowAtOnce();
    /// Closes it, taking that long.
    void FadeOut(float seconds);
    /// Coming into sight or going out of it changes which close button is on top.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool BeginShow();
    bool BeginDismiss();

    bool isShowing_ = false;
    Tween show_;
    Tween dismiss_;
    Timer lingering_;
};

} // namespace TWGame
