#include "app/ui/WeakTipDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace TWGame {
namespace {

constexpr double kToastSeconds = 2.5;
constexpr float kGap = 24; ///< between a toast and the dialog it was moved clear of

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.min.x < both.max.x && both.min.y < both.max.y;
}

/// The panel of the open dialog whose title or close button the toast would cover, if there is one. The toast stands
/// above the layer of dialogs, so they are all below its parent.
std::optional<Rect> PanelUnder(const BaseDialog& self, const Rect& toast) {
    if (!self.GetObject().Parent())
        return std::nullopt;
    for (BaseDialog* dialog : self.GetObject().Parent()->GetAllInChildren<BaseDialog>()) {
        if (dialog == &self || !dialog->IsShowing() || !dialog->bgImageRect)
            continue;
        const auto covers = [&](Object* part) { return part && Overlap(toast, Widget::Of(*part).ScreenRect()); };
        if (covers(dialog->title ? &dialog->title->GetObject() : nullptr) ||
            covers(dialog->closeButton ? &dialog->closeButton->GetObject() : nullptr))
            return Widget::Of(*dialog->bgImageRect).ScreenRect();
    }
    return std::nullopt;
}

} // namespace

WeakTipDialog& WeakTipDialog::SetDescribe(std::string_view key) {
    return SetDescribeText(I18N::Text(key));
}

WeakTipDialog& WeakTipDialog::SetDescribeText(std::string text) {
    describeText->SetText(std::move(text));
    return *this;
}

void WeakTipDialog::Show() {
    BaseDialog::Show();
    Place();
    After(*this, kToastSeconds, [this] { Dismiss(); });
}

void WeakTipDialog::Place() {
    Widget& toast = Widget::Of(*bgImageRect);
    if (!usualPlace_)
        usualPlace_ = toast.AnchoredPosition();
    toast.SetAnchoredPosition(*usualPlace_);
    const Rect seen = toast.ScreenRect();
    const std::optional<Rect> panel = PanelUnder(*this, seen);
    if (!panel || seen.Size().y <= 0)
        return;
    // Below the dialog, clear of all its buttons; above it when the screen has no room below.
    const float pixelsPerUnit = seen.Size().y / toast.Height();
    const float gap = kGap * pixelsPerUnit;
    float top = panel->min.y - gap;
    if (top - seen.Size().y < gap)
        top = panel->max.y + gap + seen.Size().y;
    toast.SetAnchoredPosition(*usualPlace_ + Vec2(0, (top - seen.max.y) / pixelsPerUnit));
}

void Refuse(std::string_view textKey) {
    Dialogs().GetWeakTipDialog().SetDescribe(textKey).Show();
    GameHelper::PlayClickErrorSoundAndVibration();
}

} // namespace TWGame
