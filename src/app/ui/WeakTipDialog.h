#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/core/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

/// The toast: a line of text above all dialogs that goes away by itself. It keeps clear of an open dialog's title and
/// buttons, those of one opened after it too, and holds its place while it shows as long as that stays clear. One shown
/// over another takes over the other's text at once and goes when the first of their times runs out, though not before
/// it has been read.
class WeakTipDialog : public BaseDialog {
public:
    WeakTipDialog& SetDescribe(std::string_view key);
    WeakTipDialog& SetDescribeText(std::string text);
    void Show() override;
    void Dismiss() override;
    void LateUpdate() override;

    /// What of an open dialog a toast over it leaves free, in pixels: its title and every button on it.
    static std::vector<Rect> KeptFreeOf(const BaseDialog& dialog);

    Ref<Text> describeText;

private:
    void Place(bool fromUsualPlace);
    void CloseOnceRead(int closes);

    std::optional<Vec2> usualPlace_;
    double shownAt_ = 0; ///< seconds on the frame clock, of the last Show
    int closes_ = 0;     ///< how often it has closed: a time set before the last close is no longer its own
};

/// Turns an action down: the toast with that text, and the error sound and vibration.
void Refuse(std::string_view textKey);

} // namespace TWGame
