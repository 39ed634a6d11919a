#pragma once

#include "app/ui/BaseDialog.h"
#include "engine/async/Timers.h"

#include <optional>
#include <string>
#include <string_view>

namespace TWGame {

/// The toast: a line of text above all dialogs that goes away by itself. It keeps clear of an open dialog's title and
/// buttons, those of one opened after it too, and holds its place while it shows as long as that stays clear.
class WeakTipDialog : public BaseDialog {
public:
    WeakTipDialog& SetDescribe(std::string_view key);
    WeakTipDialog& SetDescribeText(std::string text);
    void Show() override;
    void LateUpdate() override;

    Ref<Text> describeText;

private:
    void Place(bool fromUsualPlace);

    std::optional<Vec2> usualPlace_;
    Timer closing_;
};

/// Turns an action down: the toast with that text, and the error sound and vibration.
void Refuse(std::string_view textKey);

} // namespace TWGame
