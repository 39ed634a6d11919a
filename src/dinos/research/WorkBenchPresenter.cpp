/*
 * Shows one bench in one of four states and turns a press into the next step for it. SetModel
 * chooses the state from the bench, SetState redraws what depends on that state, and the price or
 * countdown is filled in afterwards. While a fossil is cloning, a timer refreshes the numbers each
 * second until the view moves to Finish. Presses change the bench through the research manager,
 * and the view then sets its own state to match. A bench must have been set before the button is
 * pressed.
 */
#include "dinos/research/WorkBenchPresenter.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/research/FossilDisplay.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace TWGame {

namespace {

/// By state. An empty bench has nothing to be pressed for.
constexpr const char* kInstructionKeys[] = {"cloning_unlock", nullptr, "finish_now", "collect"};
constexpr char kShortOfDiamonds[] = "error_diamond_not_enough";
constexpr float kArrivalSeconds = 0.45f;

void Track(std::string_view label) {
    Tracker::Send(Tracker::Category::CONSTRUCTION, "research_center", label);
}

} // namespace

void WorkBenchPresenter::Awake() {
    button->onClick.Add([this] { OnPressed(); });
}

void WorkBenchPresenter::SetModel(ResearchModel::WorkbenchModel& workbenchModel) {
    workbenchModel_ = &workbenchModel;
    // A bench that holds a fossil can be unlocked as well, so this is asked first; the other way
    // round, a running cloning would be shown as an empty bench.
    if (workbenchModel.IsBusy())
        Clone();
    else if (workbenchModel.IsUnlocked)
        SetState(State::Unlock);
    else
        ShowPrice();
}

void WorkBenchPresenter::PlayArrival(ResearchModel::WorkbenchModel& workbenchModel) {
    SetModel(workbenchModel);
    // SetModel has already made the fossil visible and given it its picture, so only its size is
    // left to animate, from nothing to full.
    Tweens::Scale(fossillcon->GetObject().SetLocalScale(0), 1, kArrivalSeconds).Eased(Ease::OutBack);
}

void WorkBenchPresenter::SetState(State state) {
    // A countdown that ran on would call an emptied bench finished.
    timer_.Cancel();
    state_ = state;
    // The number of the state indexes both looks and kInstructionKeys, so a change to the order of
    // the enum must be made in both as well.
    const Look& look = looks[static_cast<std::size_t>(state)];
    for (const Look& other : looks)
        other.contents->SetActive(&other == &look);
    bgImage->SetSkin(look.tank);
    plate->SetSkin(look.plate);
    const char* instruction = kInstructionKeys[static_cast<std::size_t>(state)];
    instructionText->SetText(instruction ? I18N::Text(instruction) : "");
    fossillcon->GetObject().SetActive(state == State::Cloning || state == State::Finish);
    // One label serves two prices: that of unlocking a locked bench, and that of finishing a
    // fossil now.
    cost->SetActive(state == State::Locked || state == State::Cloning);
    countdownBg->SetActive(state == State::Cloning);
}

void WorkBenchPresenter::ShowPrice() {
    SetState(State::Locked);
    const bool isInCoins = workbenchModel_->UnlockType == CommonUnlockType::Coin;
    const std::int64_t price = workbenchModel_->Cost;
    costIcon->SetSprite(IconSprite(isInCoins ? "coin" : "diamond"));
    costText->SetText(isInCoins ? TwHelper::DisplayCoin(price) : std::to_string(price));
}

void WorkBenchPresenter::Clone() {
    // Must come before the timer is set, since SetState cancels whatever timer is running.
    SetState(State::Cloning);
    Track("research");
    fossillcon->SetSprite(FossilIcon(*workbenchModel_->CloningFossilModel));
    costIcon->SetSprite(IconSprite("diamond"));
    timer_ = Every(*this, 1, 1, [this] { ShowCountdown(); });
    // Fills in the numbers without waiting for the first tick. It comes after the timer is stored,
    // so that a fossil that is already finished cancels it again through SetState.
    ShowCountdown();
}

void WorkBenchPresenter::ShowCountdown() {
    if (workbenchModel_->IsFinished()) {
        SetState(State::Finish);
        return;
    }
    const FossilModel& fossil = workbenchModel_->CloningFossilModel.value();
    countdownText->SetText(CloningTimeText(fossil.MillisecondsLeft()));
    costText->SetText(std::to_string(ResearchCreatureManager::SpeedUpCost(fossil)));
}

void WorkBenchPresenter::OnPressed() {
    switch (state_) {
    case State::Locked:
        UnlockCloneCell();
        break;
    case State::Unlock:
        break;
    case State::Cloning:
    case State::Finish:
        FinishCloning();
        break;
    }
}

void WorkBenchPresenter::UnlockCloneCell() {
    if (!Research().TryUnlockNewWorkbench(*workbenchModel_)) {
        Refuse(kShortOfDiamonds);
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    SetState(State::Unlock);
    Track("unlock_slot");
}

void WorkBenchPresenter::FinishCloning() {
    // The bench is asked, not the view, which may be up to a second behind it.
    FossilModel& fossil = workbenchModel_->CloningFossilModel.value();
    // A finished bench stops at the first test, so no speed-up is asked for it even while the view
    // still shows a cost.
    if (!workbenchModel_->IsFinished() && !ResearchCreatureManager::TrySpeedUpFossil(fossil)) {
        Refuse(kShortOfDiamonds);
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    CollectDinosaur();
}

void WorkBenchPresenter::CollectDinosaur() {
    const DinoModelPtr dinosaur = Research().OpenFossilFromWorkbench(*workbenchModel_);
    // Without a dinosaur the fossil is still on the bench, so the view stays at Finish and can be
    // pressed again.
    SetState(dinosaur ? State::Unlock : State::Finish);
    if (!dinosaur || !Park().dinoManager->UnlockDino(dinosaur))
        return;
    // The research dialog makes room for the reveal and is shown again when that closes.
    Dialogs().GetResearchCenterDialog().DismissWithScale();
    Dialogs().GetNewDinoDialog().SetInfo(dinosaur).OnDismiss([] { Dialogs().GetResearchCenterDialog().Show(); }).Show();
}

} // namespace TWGame
