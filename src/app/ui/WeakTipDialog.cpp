#include "app/ui/WeakTipDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "engine/async/Timers.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace TWGame {
namespace {

constexpr double kToastSeconds = 2.5;
/// The least a toast is up for, however soon after it an earlier one's time runs out: long enough to read the longest
/// line, of ten words.
constexpr double kReadSeconds = 2;
constexpr double kTimerSlack = 1e-6; ///< seconds: a timer due now fires within the frame that reaches its time
constexpr float kGap = 24;           ///< between a toast and the dialog it was moved clear of

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.min.x < both.max.x && both.min.y < both.max.y;
}

/// What of an open dialog the toast must leave free: its title and every button on it.
struct DialogUnder {
    Rect panel;
    std::vector<Rect> kept;
};

/// The open dialogs but for the toast itself, which stands above the layer of dialogs, so they are all below its
/// parent.
std::vector<DialogUnder> DialogsUnder(const BaseDialog& self) {
    std::vector<DialogUnder> under;
    if (!self.GetObject().Parent())
        return under;
    for (BaseDialog* dialog : self.GetObject().Parent()->GetAllInChildren<BaseDialog>()) {
        if (dialog == &self || !dialog->IsShowing() || !dialog->bgImageRect)
            continue;
        under.push_back({Widget::Of(*dialog->bgImageRect).ScreenRect(), WeakTipDialog::KeptFreeOf(*dialog)});
    }
    return under;
}

} // namespace

std::vector<Rect> WeakTipDialog::KeptFreeOf(const BaseDialog& dialog) {
    std::vector<Rect> kept;
    if (dialog.title && dialog.title->GetObject().IsActive())
        kept.push_back(Widget::Of(dialog.title->GetObject()).ScreenRect());
    for (Button* button : dialog.GetObject().GetAllInChildren<Button>()) {
        if (button->GetObject().IsActive())
            kept.push_back(Widget::Of(button->GetObject()).ScreenRect());
    }
    return kept;
}

WeakTipDialog& WeakTipDialog::SetDescribe(std::string_view key) {
    return SetDescribeText(I18N::Text(key));
}

WeakTipDialog& WeakTipDialog::SetDescribeText(std::string text) {
    describeText->SetText(std::move(text));
    return *this;
}

void WeakTipDialog::Show() {
    BaseDialog::Show();
    Place(true);
    shownAt_ = Time::Now();
    // Every toast has its own time, and the first time to run out closes whichever toast shows then. Once it has
    // closed, the times of the toasts that showed are spent: one shown after has its whole time.
    const int closes = closes_;
    After(*this, kToastSeconds, [this, closes] { CloseOnceRead(closes); });
}

// One shown over another just before the other's time ran out would be gone before it was read: it stays until it
// has been up for as long as it takes to read it.
void WeakTipDialog::CloseOnceRead(int closes) {
    if (closes != closes_)
        return;
    const double up = Time::Now() - shownAt_;
    if (up + kTimerSlack >= kReadSeconds)
        Dismiss();
    else
        After(*this, kReadSeconds - up, [this, closes] { CloseOnceRead(closes); });
}

void WeakTipDialog::Dismiss() {
    ++closes_;
    BaseDialog::Dismiss();
}

// Where it usually stands, unless that covers a dialog's title or one of its buttons, as a dialog opened after it
// would have there: then below that dialog, or above it, or else in the nearest gap between what it must leave free.
// Once shown it stays where it is for as long as that is free, so that a toast moved below a dialog does not jump
// back to the middle as the dialog shuts, while it is being read.
void WeakTipDialog::Place(bool fromUsualPlace) {
    Widget& toast = Widget::Of(*bgImageRect);
    if (!usualPlace_)
        usualPlace_ = toast.AnchoredPosition();
    const std::vector<DialogUnder> dialogs = DialogsUnder(*this);
    std::vector<Rect> kept;
    for (const DialogUnder& dialog : dialogs)
        kept.insert(kept.end(), dialog.kept.begin(), dialog.kept.end());
    const auto isFree = [&](const Rect& place) {
        return std::ranges::none_of(kept, [&](const Rect& each) { return Overlap(place, each); });
    };
    if (!fromUsualPlace && isFree(toast.ScreenRect()))
        return;
    toast.SetAnchoredPosition(*usualPlace_);
    const Rect seen = toast.ScreenRect();
    if (isFree(seen) || seen.Size().y <= 0)
        return;
    const float pixelsPerUnit = seen.Size().y / toast.Height();
    const float gap = kGap * pixelsPerUnit;
    const float height = seen.Size().y;
    // Tops to try, in the screen's pixels, upwards.
    std::vector<float> tops;
    for (const DialogUnder& dialog : dialogs) {
        float top = dialog.panel.max.y;
        for (const Rect& each : dialog.kept)
            top = std::max(top, each.max.y);
        tops.push_back(dialog.panel.min.y - gap);
        tops.push_back(top + gap + height);
    }
    std::vector<float> gaps;
    for (const Rect& each : kept) {
        gaps.push_back(each.min.y - gap);
        gaps.push_back(each.max.y + gap + height);
    }
    std::ranges::sort(gaps, {}, [&](float top) { return std::abs(top - seen.max.y); });
    tops.insert(tops.end(), gaps.begin(), gaps.end());
    const float screenTop = Service<Screen>().Size().y;
    for (const float top : tops) {
        const Rect place{{seen.min.x, top - height}, {seen.max.x, top}};
        if (place.min.y >= gap && place.max.y <= screenTop - gap && isFree(place)) {
            toast.SetAnchoredPosition(*usualPlace_ + Vec2(0, (top - seen.max.y) / pixelsPerUnit));
            return;
        }
    }
}

void WeakTipDialog::LateUpdate() {
    if (IsShowing())
        Place(false);
}

void Refuse(std::string_view textKey) {
    Dialogs().GetWeakTipDialog().SetDescribe(textKey).Show();
    GameHelper::PlayClickErrorSoundAndVibration();
}

} // namespace TWGame
