/*
 * Shows one nest at a time and keeps its figures current while it is open. Initialize takes the
 * nest and fills the labels, and Show rebuilds the list and scales the panel in. Dismiss only
 * starts the lingering, which isLeaving_ remembers so that a Show in the meantime can start
 * afresh; closing at once runs through DismissWithScale, which also puts the guiding hand away.
 * Mood changes come back through Refresh, that is, through Initialize with the same nest.
 */
#include "dinos/nests/dialog/DinoNestedDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/ui/widgets/RatingBarPresenter.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTitle.h"
#include "dinos/nests/dialog/DinoNestedCellViewPresenter.h"
#include "dinos/registry/DinoManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "visitors/guide/ArrowGuideManager.h"

#include <utility>

namespace TWGame {
namespace {

constexpr float kHandPulseScale = 1.3f;
constexpr float kHandSwellSeconds = 0.5f;
constexpr float kHandShrinkSeconds = 0.2f;

bool NeedShowGuiderHand() {
    return Park().arrowGuideManager->NeedShow(ArrowGuideManager::GUIDE_6);
}

} // namespace

void DinoNestedDialog::Awake() {
    BaseDialog::Awake();
    closeButton->onClick.Clear();
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add([this] { DismissImmediately(); });
}

Object* DinoNestedDialog::PanelOf() const {
    const NestPresenter* nest = nestPresenter_.Get();
    return nest ? &nest->GetObject() : nullptr;
}

DinoNestedDialog& DinoNestedDialog::Initialize(NestPresenter* nestPresenter) {
    // Refresh hands over null when there is no nest to show.
    if (!nestPresenter)
        return *this;
    nestPresenter_ = nestPresenter;
    dinoNestedCellViewPresenter->Initialize(*nestPresenter);
    FollowMoods();

    const std::int64_t addition = nestPresenter->ConstructAdditionPrice();
    ratingBar->SetRating(nestPresenter->StarValue());
    dinoVisitPriceLabel->SetText(TwHelper::DisplayCoin(nestPresenter->DinoVisitPrice()));
    constructAdditionPriceLabel->SetText(addition == 0 ? "" : "+" + TwHelper::DisplayCoin(addition));
    coinCapacityLabel->SetText(TwHelper::DisplayCoin(nestPresenter->CoinCapacity()));
    SetTitle(NestTitle(nestPresenter->nestID));
    return *this;
}

// What the nest earns for a visit is its residents' moods, which sink while the panel is open; its billboard follows
// them as well, and the two never tell different prices.
void DinoNestedDialog::FollowMoods() {
    // One subscription serves whichever nest is set, as the handler looks at nestPresenter_ anew.
    // Its Refresh comes back here through Initialize, and the flag keeps that from subscribing
    // again.
    if (std::exchange(followsMoods_, true))
        return;
    Park().dinoManager->emotionChanged.Add(*this, [this](const DinoModel& dino) {
        if (!IsShowing() || !nestPresenter_ || dino.nestedID != nestPresenter_->nestID)
            return;
        Refresh();
        dinoNestedCellViewPresenter->RefreshCells();
    });
}

void DinoNestedDialog::Show() {
    // A lingering panel is closed first; otherwise the check below could take it for open and
    // leave it to go.
    if (isLeaving_)
        DismissImmediately();
    if (IsShowing())
        return;
    dinoNestedCellViewPresenter->UpdateScroller();
    ShowWithScale();
    ShowGuiderHandIfDue();
}

// The hand goes with the panel, so that it still points while the panel lingers.
void DinoNestedDialog::Dismiss() {
    // Dismissing a hidden panel must not mark it as leaving.
    isLeaving_ = IsShowing();
    DismissAfterLingering();
}

void DinoNestedDialog::DismissImmediately() {
    DismissWithScale();
}

void DinoNestedDialog::DismissWithScale() {
    isLeaving_ = false;
    HideGuiderHand();
    BaseDialog::DismissWithScale();
}

void DinoNestedDialog::UpdateHeight() {
    Widget& list = *dinoNestedCellViewPresenter->room;
    Widget& panel = Widget::Of(*bgImageRect);
    list.SetHeight(0); // what the panel needs beside its list
    const float around = panel.PreferredHeight(panel.Width());
    // If the rest of the panel takes 220 of 600, the list may have 380; rows that reach 179, 317
    // and 455 then give it 317, and the panel 537.
    list.SetHeight(dinoNestedCellViewPresenter->HeightWithin(MaxHeight - around));
}

void DinoNestedDialog::ShowGuiderHandIfDue() {
    if (!NeedShowGuiderHand() || !dinoNestedCellViewPresenter->HasCandidates())
        return;
    // The scale goes back to 1 because HideGuiderHand can kill the pulse halfway through a swell.
    Object& hand = guiderHand->SetActive(true).SetLocalScale(1);
    guiderHandAnim_ = Sequence(hand)
                          .Append(Tweens::Scale(hand, kHandPulseScale, kHandSwellSeconds))
                          .Append(Tweens::Scale(hand, 1, kHandShrinkSeconds))
                          .Loops(kForever);
}

void DinoNestedDialog::HideGuiderHand() {
    // The pulse loops for ever, so it has to be killed and not just hidden along with the hand.
    guiderHandAnim_.Kill();
    guiderHand->SetActive(false);
}

} // namespace TWGame
