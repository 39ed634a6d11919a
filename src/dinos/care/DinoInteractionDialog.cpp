#include "dinos/care/DinoInteractionDialog.h"

#include "app/net/BaseUtilities.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace TWGame {
namespace {

constexpr double kTickSeconds = 1;

void SetListener(Button& button, std::function<void()> action) {
    button.onClick.Clear();
    button.onClick.Add(std::move(action));
}

} // namespace

DinoInteractionDialog& DinoInteractionDialog::SetFeedingButtonListener(std::function<void()> action) {
    SetListener(*feedingButton, std::move(action));
    return *this;
}

DinoInteractionDialog& DinoInteractionDialog::SetStrokeButtonListener(std::function<void()> action) {
    SetListener(*strokeButton, std::move(action));
    return *this;
}

DinoInteractionDialog& DinoInteractionDialog::SetSubject(Object& dino) {
    subject = dino;
    return *this;
}

DinoInteractionDialog& DinoInteractionDialog::SetAlwaysFree(bool isAlwaysFree) {
    isAlwaysFree_ = isAlwaysFree;
    return *this;
}

void DinoInteractionDialog::Show(int emotion) {
    if (IsShowing())
        return;
    strokeButton->GetObject().Ancestor(1).SetActive(emotion <= kHighestStrokedEmotion);
    Show();
}

void DinoInteractionDialog::Show() {
    if (IsShowing())
        return;
    BaseDialog::Show();
    Tick();
    timer_ = Every(*this, kTickSeconds, kTickSeconds, [this] { Tick(); });
}

void DinoInteractionDialog::Dismiss() {
    timer_.Cancel();
    BaseDialog::Dismiss();
}

// The free meals run out between two ticks: the ad's mark comes up at that moment, not up to a second later, so that a
// press in between does not play an ad that it never showed.
void DinoInteractionDialog::Update() {
    if (IsShowing() && adIcon->IsActiveSelf() != IsMarked())
        Tick();
}

std::int64_t DinoInteractionDialog::FreeFeedingLeft() const {
    return maxTime + lastTimeWatchADForFeed - BaseUtilities::GetTimestampInMS();
}

bool DinoInteractionDialog::IsMarked() const {
    return FreeFeedingLeft() <= 0 && !isAlwaysFree_;
}

void DinoInteractionDialog::Tick() const {
    const std::int64_t left = FreeFeedingLeft();
    adIcon->SetActive(IsMarked());
    progressBar->SetFillAmount(static_cast<float>(left) / maxTime);
}

} // namespace TWGame
