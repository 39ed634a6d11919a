#include "dinos/collection/DinoInfoDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/research/FossilDisplay.h"
#include "engine/ui/Button.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "visitors/guide/ArrowNavigationHelper.h"

namespace TWGame {
namespace {

constexpr Color kNotOwnedTint{0.5f, 0.5f, 0.5f, 1};

// The arrow may have pointed the same way for the beginner protection, and where it leads is often off the screen:
// without a word the press would seem to have done nothing.
void TellTheWay(std::string_view textKey) {
    Dialogs().GetWeakTipDialog().SetDescribe(textKey).Show();
}

} // namespace

void DinoInfoDialog::Awake() {
    BaseDialog::Awake();
    goHomeButton->onClick.Add([this] { NavigateToNest(); });
    settleButton->onClick.Add([this] { NavigateToNest(); });
    goToCloneButton->onClick.Add([this] { NavigateToResearchCenter(); });
    ShowOnly(nullptr);
}

DinoInfoDialog& DinoInfoDialog::SetDinoModel(DinoModelPtr dinoModel) {
    dinoModel_ = std::move(dinoModel);
    SetOwnedLook(dinoModel_->unlocked);
    ShowWholeBody(*dinoIcon, dinoModel_->metadata);
    ShowOnly(ChooseOffer());
    SetTitle(DinoName(dinoModel_->metadata));
    return *this;
}

DinoInfoDialog& DinoInfoDialog::SetFossilModel(const FossilMetaModel& fossilMetaModel) {
    dinoIcon->SetSprite(FossilIcon(fossilMetaModel));
    ShowOnly(&goToCloneButton->GetObject());
    SetTitle(I18N::Text("fossil"));
    return *this;
}

void DinoInfoDialog::SetOwnedLook(bool isOwned) const {
    bgImage->SetSkin(isOwned ? normalBg : unlockBg);
    dinoIcon->color = isOwned ? kWhite : kNotOwnedTint;
    bglight->SetActive(isOwned);
}

Object* DinoInfoDialog::ChooseOffer() const {
    if (dinoModel_->HaveNest())
        return &goHomeButton->GetObject();
    if (!dinoModel_->unlocked)
        return nullptr;
    NestManager& nests = *Park().nestManager;
    const bool hasRoom =
        nests.UnlockedNestForDinoType(dinoModel_->metadata.type) || !nests.UnlockedEmptyNests().empty();
    return hasRoom ? &settleButton->GetObject() : noSuitableNest.Get();
}

void DinoInfoDialog::ShowOnly(const Object* offer) const {
    for (Object* each :
         {&goHomeButton->GetObject(), &settleButton->GetObject(), &goToCloneButton->GetObject(), noSuitableNest.Get()})
        each->SetActive(each == offer);
}

void DinoInfoDialog::CloseCollection() {
    GameHelper::PlayClickSoundAndVibration();
    Dismiss();
    Dialogs().GetDinoMapDialog().Dismiss();
}

void DinoInfoDialog::NavigateToNest() {
    CloseCollection();
    // Where she stands in that nest already, the arrow sent there is done at once and goes back to what it showed:
    // "follow the arrow" would send her after that.
    const bool isThere = ArrowNavigationHelper::IsAvatarAtNestFor(*dinoModel_);
    ArrowNavigationHelper::NavDino(*dinoModel_);
    // Until the beginner guide is over the arrow belongs to its steps, and the settling step's already leads to the
    // nest: it is shown again, so that the press is seen to answer.
    const bool isSettlingStep = Park().arrowGuideManager->CurrentNeedShow() == ArrowGuideManager::GUIDE_6;
    if (isSettlingStep) {
        if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find())
            arrow->Beckon();
    }
    if (isThere)
        TellTheWay("collection_at_its_nest");
    else if (isSettlingStep || ArrowNavigationHelper::IsGuidingNestOrResearchCenter())
        TellTheWay("collection_arrow_to_nest");
    Tracker::Send("dialog", "backpack", dinoModel_->HaveNest() ? "nav_settled_dino" : "nav_unsettle_dino");
}

void DinoInfoDialog::NavigateToResearchCenter() {
    CloseCollection();
    // As at a nest: standing there, she would be told to follow an arrow that has gone back to what it showed.
    const bool isThere = ArrowNavigationHelper::IsAvatarAtResearchCenter();
    ArrowNavigationHelper::GuideToResearchCenter();
    if (isThere)
        TellTheWay("collection_at_the_lab");
    else if (ArrowNavigationHelper::IsGuidingNestOrResearchCenter())
        TellTheWay("collection_arrow_to_lab");
    Tracker::Send("dialog", "backpack", "nav_fossil");
}

} // namespace TWGame
