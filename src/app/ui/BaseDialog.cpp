#include "app/ui/BaseDialog.h"

#include "app/NotificationCenter.h"
#include "app/helpers/GameHelper.h"
#include "engine/core/StableSort.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

namespace TWGame {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kCloseForGoodSeconds = 0.2f;
constexpr double kLingerSeconds = 0.6;

/// The dialogs that are showing, in the order in which they are drawn: the last is on top.
std::vector<Ref<BaseDialog>>& Stack() {
    static std::vector<Ref<BaseDialog>> stack;
    return stack;
}

void ShowCloseButton(const BaseDialog& dialog, bool shown) {
    if (!dialog.closeButton)
        return;
    Object& button = dialog.closeButton->GetObject();
    CanvasGroup* group = button.Get<CanvasGroup>();
    if (!group)
        group = &button.Add<CanvasGroup>();
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
}

/// Where a dialog is drawn among the others: by its canvas's order, then by when that came into sight. One that opens
/// later may lie under one that opened before it, as a walk-up panel that opens under a popup: its order is what is
/// seen. A canvas about to come into sight, as its dialog comes back from under a full-screen one, will lie over its
/// equals.
std::pair<int, long> DrawnOrder(const BaseDialog& dialog) {
    const Overlay* layer = dialog.canvas ? dialog.canvas->Get<Overlay>() : nullptr;
    if (!layer)
        return {0, std::numeric_limits<long>::max()};
    const std::pair<int, long> key = layer->StackingKey();
    return layer->IsRunning() ? key : std::pair{key.first, std::numeric_limits<long>::max()};
}

/// Only the dialog drawn on top shows its close button, so that one press never closes what lies under it, and what
/// lies under it shows its own once it is uncovered. A dialog kept out of sight, as under a full-screen one, covers
/// nothing until it comes back.
void RestackCloseButtons() {
    std::vector<Ref<BaseDialog>>& stack = Stack();
    std::erase_if(stack, [](const Ref<BaseDialog>& dialog) { return !dialog || !dialog->IsShowing(); });
    StableSortBy(stack, [](const Ref<BaseDialog>& dialog) { return DrawnOrder(*dialog); });
    bool covered = false;
    for (const Ref<BaseDialog>& dialog : stack | std::views::reverse) {
        if (dialog->closeButton) {
            ShowCloseButton(*dialog, !covered);
            covered |= dialog->GetObject().IsActive();
        }
    }
}

/// Where a part of a dialog is drawn, in pixels, with all that is seen of it.
Rect Drawn(Object& part) {
    Rect drawn = Widget::Of(part).ScreenRect();
    for (const Graphic* graphic : part.GetAllInChildren<Graphic>()) {
        if (graphic->GetObject().IsActive()) {
            const Rect each = graphic->GetWidget().ScreenRect();
            drawn = {glm::min(drawn.min, each.min), glm::max(drawn.max, each.max)};
        }
    }
    return drawn;
}

/// The largest scale at which a panel, with its ribbon and its close button, is drawn within the screen: at least its
/// own. A panel that pops up past it would show its close button cut by the screen's edge.
float LargestWithinScreen(const BaseDialog& dialog) {
    Object& panel = *dialog.bgImageRect;
    panel.SetLocalScale(1);
    Rect whole = Widget::Of(panel).ScreenRect();
    const auto add = [&whole](Object& part) {
        const Rect each = Drawn(part);
        whole = {glm::min(whole.min, each.min), glm::max(whole.max, each.max)};
    };
    if (Object* ribbon = panel.FindDescendant("Ribbon"))
        add(*ribbon);
    if (dialog.closeButton && dialog.closeButton->GetObject().IsActive())
        add(dialog.closeButton->GetObject());
    panel.SetLocalScale(0);
    const Vec2 pivot = Widget::Of(panel).ScreenRect().Center(); // where it all shrinks to
    const Vec2 screen = Service<Screen>().Size();
    float largest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (whole.max[axis] > pivot[axis])
            largest = std::min(largest, (screen[axis] - pivot[axis]) / (whole.max[axis] - pivot[axis]));
        if (whole.min[axis] < pivot[axis])
            largest = std::min(largest, pivot[axis] / (pivot[axis] - whole.min[axis]));
    }
    return std::max(largest, 1.0f);
}

} // namespace

void BaseDialog::Awake() {
    canvas->SetActive(false);
    if (closeButton) {
        closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
        closeButton->onClick.Add([this] { Dismiss(); });
    }
    Bus().AddObserver(*this, Notification::BuffStatusChanged, [this] { Refresh(); });
}

void BaseDialog::OnEnable() {
    RestackCloseButtons();
}

void BaseDialog::OnDisable() {
    RestackCloseButtons();
}

void BaseDialog::OnDestroy() {
    Bus().RemoveObserver(*this, Notification::BuffStatusChanged);
    std::erase(Stack(), this);
    RestackCloseButtons();
}

void BaseDialog::Show() {
    if (BeginShow())
        show_ = Tweens::Fade(*canvasGroup, 1, kOpenSeconds);
}

void BaseDialog::ShowAtOnce() {
    if (BeginShow())
        canvasGroup->alpha = 1;
}

void BaseDialog::ShowWithScale(std::function<void()> callback) {
    if (!BeginShow())
        return;
    // It swells past its size as it pops up, but never past the screen's edge.
    const float largest = LargestWithinScreen(*this);
    Object& panel = *bgImageRect;
    show_ = Sequence(GetObject())
                .Append(Tweens::Progress(
                            panel, kOpenSeconds,
                            [&panel, largest](float progress) { panel.SetLocalScale(std::min(progress, largest)); })
                            .Eased(Ease::OutBack))
                .Join(Tweens::Fade(*canvasGroup, 1, kOpenSeconds).Eased(Ease::OutBack))
                .OnComplete(std::move(callback));
}

void BaseDialog::DismissWithDestroy() {
    if (!BeginDismiss())
        return;
    dismiss_ = Tweens::Fade(*canvasGroup, 0, kCloseForGoodSeconds).OnComplete([this] {
        canvas->SetActive(false);
        GetObject().Destroy();
    });
}

void BaseDialog::Dismiss() {
    FadeOut(kCloseSeconds);
}

void BaseDialog::FadeOut(float seconds) {
    if (BeginDismiss())
        dismiss_ = Tweens::Fade(*canvasGroup, 0, seconds).OnComplete([this] { canvas->SetActive(false); });
}

void BaseDialog::DismissWithScale() {
    if (!BeginDismiss())
        return;
    dismiss_ = Sequence(GetObject())
                   .Append(Tweens::Scale(*bgImageRect, 0, kCloseSeconds))
                   .Join(Tweens::Fade(*canvasGroup, 0, kCloseSeconds))
                   .OnComplete([this] { canvas->SetActive(false); });
}

// It is on its way out as it lingers, and takes no press that it would close under.
void BaseDialog::DismissAfterLingering() {
    if (!isShowing_ || lingering_.IsRunning())
        return;
    canvasGroup->interactable = false;
    lingering_ = After(*this, kLingerSeconds, [this] { DismissWithScale(); });
}

BaseDialog& BaseDialog::SetTitle(std::string newTitle) {
    title->SetText(std::move(newTitle));
    return *this;
}

bool BaseDialog::BeginShow() {
    lingering_.Cancel();
    canvasGroup->interactable = true;
    if (std::exchange(isShowing_, true))
        return false;
    dismiss_.Kill();
    if (bgImageRect)
        bgImageRect->SetLocalScale(1);
    canvasGroup->alpha = 0;
    canvas->SetActive(true);
    Stack().emplace_back(*this);
    RestackCloseButtons();
    return true;
}

bool BaseDialog::BeginDismiss() {
    if (!std::exchange(isShowing_, false))
        return false;
    show_.Kill();
    canvasGroup->interactable = false;
    RestackCloseButtons();
    return true;
}

} // namespace TWGame
