/*
 * Queues the levels reached and shows them one at a time, each with its reward. Celebrate adds to
 * the queue, SetInfo fills in the layout and wires the buttons, and Show plays the intro. Offer
 * ties the plain grant to the close button and the better one to the ad button, so a player gets
 * one or the other. Dismiss reports the level as claimed and starts the next after a pause. The
 * pointer to the offered reward links the wiring to the intro.
 */
#include "hud/rewards/LevelUpDialog.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/net/AppConfigManager.h"
#include "app/ui/DialogManager.h"
#include "app/ui/FullScreen.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "hud/rating/ScoringDilaog.h"
#include "hud/rewards/DinoPedestalPresenter.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowNavigationHelper.h"

namespace TWGame {
namespace {

constexpr int kFreeTripleLevel = 2;
constexpr std::int64_t kAdFactor = 3;
constexpr float kStepSeconds = 0.2f;
constexpr float kFadeSeconds = 0.07f;
constexpr float kDimming = 0.6f;
constexpr float kSecondsBeforeClosing = 2;
constexpr double kSecondsBetweenLevels = 0.5;

void GrantGoods(CollectionType type, std::int64_t count) {
    if (type == CollectionType::Coin)
        Park().coinManage->IncreaseCoin(count);
    else
        Park().diamondManager->IncreaseDiamond(count);
}

void GrantDino(const std::string& speciesID) {
    DinoManager& dinos = *Park().dinoManager;
    dinos.UnlockDino(dinos.GenDinoModel(speciesID));
}

// The arrow needs somewhere to lead: an unlocked nest for this type, or an unlocked empty one. The
// model generated here is only for the arrow and is not unlocked; GrantDino generates its own.
void PointAtNestFor(const DinoMetadataModel& species) {
    NestManager& nests = *Park().nestManager;
    if (!nests.UnlockedNestForDinoType(species.type) && nests.UnlockedEmptyNests().empty())
        return;
    ArrowNavigationHelper::NavDino(*Park().dinoManager->GenDinoModel(species.metaID));
}

// Hides the group at once, then adds its pop to the end of the sequence. The fade runs beside the
// scaling and ends sooner, at 0.07 of the 0.2 seconds, so the overshoot of the easing is seen at
// full opacity.
void AppendPop(Sequence& sequence, CanvasGroup& group) {
    Object& object = group.GetObject().SetLocalScale(0);
    group.alpha = 0;
    sequence.Append(Tweens::Scale(object, 1, kStepSeconds).Eased(Ease::OutBack))
        .Join(Tweens::Fade(group, 1, kFadeSeconds));
}

} // namespace

void LevelUpDialog::Celebrate(const LevelInfoModel& levelInfoModel) {
    waiting_.push_back(levelInfoModel);
    ShowNextInTurn();
}

// Called both when a level arrives and after one closes. While the dialog is up it does nothing,
// since Dismiss will call it again; with an empty queue it ends the chain.
void LevelUpDialog::ShowNextInTurn() {
    if (IsShowing() || waiting_.empty())
        return;
    // Moved into a local, because pop_front destroys the element.
    const LevelInfoModel next = std::move(waiting_.front());
    waiting_.pop_front();
    SetInfo(next).Show();
}

LevelUpDialog& LevelUpDialog::SetInfo(const LevelInfoModel& levelInfoModel) {
    shownLevel_ = levelInfoModel.level;
    levelLabel->SetText(std::to_string(levelInfoModel.level));
    isBetterGrantFree_ = levelInfoModel.level == kFreeTripleLevel;
    // Forgets the reward of the level before. Without this, a level that offers nothing would
    // replay the previous reward's animation.
    offered_ = nullptr;
    closeButton->onClick.Clear();
    // Goes in ahead of the click sound and the grant that Offer adds. For a level without a reward
    // it stays the only handler, and closing just dismisses.
    closeButton->onClick.Add([this] { Dismiss(); });
    for (const Reward* reward : {&coinReward, &diamondReward, &dinoReward})
        reward->presenter->GetObject().SetActive(false);

    switch (levelInfoModel.CurrentLevelRewardType()) {
    case LevelInfoModel::RewardType::Coin:
        OfferGoods(coinReward, CollectionType::Coin, levelInfoModel.rewardCoin, "level_up_dialog_double_money");
        break;
    case LevelInfoModel::RewardType::Diamond:
        OfferGoods(diamondReward, CollectionType::Diamond, levelInfoModel.rewardDiamond,
                   "level_up_dialog_double_diamond");
        break;
    case LevelInfoModel::RewardType::Dino:
        OfferDino(levelInfoModel);
        break;
    case LevelInfoModel::RewardType::None:
        break;
    }
    return *this;
}

void LevelUpDialog::OfferGoods(Reward& reward, CollectionType type, std::int64_t count, std::string refer) {
    reward.label->SetText(TwHelper::DisplayCoin(count));
    reward.adButtonText->SetText(TwHelper::DisplayCoin(count * kAdFactor));
    // The better grant replaces the plain one and is not added to it: for a reward of 500, the ad
    // gives 1500 in all.
    const std::int64_t tripled = count * kAdFactor;
    Offer(
        reward, std::move(refer),
        [=] {
            GrantGoods(type, count);
            FlyGoods(type, count);
        },
        [=] { GrantGoods(type, tripled); }, [=] { FlyGoods(type, tripled); });
}

void LevelUpDialog::OfferDino(const LevelInfoModel& levelInfoModel) {
    const DinoManager& dinos = *Park().dinoManager;
    const DinoMetadataModel* species = dinos.MetaModels.Find(levelInfoModel.rewardDinoID);
    // A species that is not in the registry leaves nothing offered: the reward layouts stay
    // hidden, and closing grants nothing.
    if (!species)
        return;
    dinoReward.label->SetText(DinoName(*species));
    newDinoTip->SetActive(!dinos.IsNewSpecies(species->metaID));
    dinoPedestal->Place(*species);

    const DinoMetadataModel* rare = dinos.MetaModels.Find(levelInfoModel.adRewardDinoID);
    // Without a rarer dinosaur for this level the ad button goes away, and the plain grant on
    // closing is the only one.
    dinoReward.adButton->GetObject().SetActive(rare != nullptr);
    if (rare)
        ShowPortrait(*rareDinoIcon, *rare);
    // The ids are copied into the closures. The level info refers to a local of ShowNextInTurn,
    // which is gone by the time a button is pressed.
    Offer(
        dinoReward, "level_up_dialog_get_rare_dino", [id = species->metaID] { GrantDino(id); },
        [id = levelInfoModel.adRewardDinoID] { GrantDino(id); });
    PointAtNestFor(*species);
}

// Keeps the two grants apart: the better one calls Dismiss itself and does not go through the
// close button's handlers, so the plain grant does not run as well. The goods fly only after
// Dismiss, when the full-screen mode has been left.
void LevelUpDialog::Offer(Reward& reward, std::string refer, std::function<void()> grant,
                          std::function<void()> betterGrant, std::function<void()> afterClosing) {
    offered_ = &reward;
    reward.presenter->GetObject().SetActive(true);
    reward.adIcon->SetActive(!isBetterGrantFree_);
    reward.freeTag->SetActive(isBetterGrantFree_);
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add(std::move(grant));

    const AdOffer ad{
        .refer = std::move(refer),
        .onRewarded = [this, betterGrant = std::move(betterGrant), afterClosing = std::move(afterClosing)] {
            betterGrant();
            Dismiss();
            if (afterClosing)
                afterClosing();
        }};
    // The button is reused from level to level, so an old handler left on it would grant an
    // earlier reward too.
    reward.adButton->onClick.Clear();
    if (isBetterGrantFree_)
        reward.adButton->onClick.Add(ad.onRewarded);
    else
        reward.adButton->onClick.Add([this, ad] { OfferRewardedAd(*this, ad); });
}

void LevelUpDialog::Show() {
    if (IsShowing())
        return;
    FullScreen::Enter(GetObject());
    SEPlayer::Instance().PlayOneShot("Upgrade");
    Park().characterManager->TryChangeTouchActiveStatus(false);
    ShowAtOnce();
    PlayIntro();
}

// Back from under another full-screen dialog, the reward has to be revealed anew.
void LevelUpDialog::OnEnable() {
    BaseDialog::OnEnable();
    if (IsShowing())
        PlayIntro();
}

// Can run more than once for the same level, so it kills the running sequence and starts from a
// hidden state. The close button comes back only when the sequence completes: for a level without
// a reward, after four steps of 0.2 seconds and a wait of 2, that is 2.8 seconds. The ad button is
// not held back here.
void LevelUpDialog::PlayIntro() {
    closeButton->GetObject().SetActive(false);
    intro_.Kill();
    bgImage->color.a = 0;
    intro_ = Sequence(GetObject()).Append(Tweens::Fade(*bgImage, kDimming, kStepSeconds));
    AppendPop(intro_, *heading);
    AppendPop(intro_, *level);
    intro_.Wait(kStepSeconds).Call([this] { particle->Play(); });
    if (offered_ == &dinoReward)
        dinoPedestal->AppendEntrance(intro_);
    if (offered_) {
        offered_->presenter->AttachAnim(intro_);
        offered_->presenter->PlayLightRotationAnim();
    }
    intro_.Wait(kSecondsBeforeClosing).OnComplete([this] { closeButton->GetObject().SetActive(true); }).Play();
}

// The check at the top makes a second call harmless to the bookkeeping: the level is reported as
// claimed once per showing, and the full-screen mode is left once per entry.
void LevelUpDialog::Dismiss() {
    if (!IsShowing())
        return;
    Park().levelManager->RewardClaimed(shownLevel_);
    // The ad button can close the dialog in the middle of the intro, so the rest of the sequence
    // is stopped here.
    intro_.Kill();
    BaseDialog::Dismiss();
    FullScreen::Leave();
    Park().characterManager->TryChangeTouchActiveStatus(true);
    After(*this, kSecondsBetweenLevels, [this] { ShowNextInTurn(); });
    if (!AppConfigManager::Instance().SHMS() && ScoringDilaog::NeedDisplay())
        Dialogs().GetScoringDilaog().Show();
}

} // namespace TWGame
