#include "dinos/reveal/NewDinoDialog.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/audio/SettingManager.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "dinos/nests/NestManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace TWGame {

namespace {

constexpr std::int64_t kAdMultiplier = 3;
constexpr double kGrowlDelay = 1;
constexpr float kPlainClaimDelay = 2;
constexpr float kPopSeconds = 0.2f;

/// Makes every size about as large as the pedestal.
float ScaleFor(DinoMetadataModel::BodyType bodyType) {
    using enum DinoMetadataModel::BodyType;
    switch (bodyType) {
    case tiny:
        return 3;
    case small:
        return 5 / 3.0f;
    case medium:
        return 4 / 3.0f;
    case huge:
        return 0.5f;
    default:
        return 1;
    }
}

void Growl(Object& model) {
    model.Require<Animator>().SetTrigger("growl");
    if (!SettingManager::Instance().IsSoundEffectOpen())
        return;
    auto& voice = model.Require<AudioSource>();
    voice.spatialBlend = 0;
    voice.Play();
}

void GuideToAHome(const DinoModelPtr& dinoModel) {
    NestManager& nests = *Park().nestManager;
    if (!nests.UnlockedNestForDinoType(dinoModel->metadata.type) && nests.UnlockedEmptyNests().empty())
        return;
    // PENDING(ArrowNavigationHelper): ArrowNavigationHelper::NavDino(*dinoModel);
}

} // namespace

void NewDinoDialog::Awake() {
    RevealDialog::Awake();
    closeButton->onClick.Clear();
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add([this] { Claim(rewardDiamond_); });
    dinoRewardButton->onClick.Add([this] {
        const auto claimMore = [this] { Claim(rewardDiamond_ * kAdMultiplier); };
        OfferRewardedAd(*this, {.refer = "reward_dino_dialog", .onRewarded = claimMore});
    });
}

NewDinoDialog& NewDinoDialog::SetInfo(const DinoModelPtr& dinoModel) {
    const DinoMetadataModel& species = dinoModel->metadata;
    SetTitle(I18N::Text(species.descriptionKey, species.descriptionKey));
    Object& model = PlaceModel(species.path, ScaleFor(species.bodyType));
    After(model, kGrowlDelay, [&model] { Growl(model); });

    rewardDiamond_ = species.RewardDiamond;
    diamondCount->SetText(TwHelper::DisplayCoin(rewardDiamond_));
    dinoRewardButtonText->SetText(TwHelper::DisplayCoin(rewardDiamond_ * kAdMultiplier));
    GuideToAHome(dinoModel);
    return *this;
}

NewDinoDialog& NewDinoDialog::OnDismiss(std::function<void()> callback) {
    onDismiss_ = std::move(callback);
    return *this;
}

void NewDinoDialog::OnShow(Sequence& opening) {
    Object& plainClaim = closeButton->GetObject().SetActive(false).SetLocalScale(0);
    opening.Wait(kPlainClaimDelay)
        .Call([&plainClaim] { plainClaim.SetActive(true); })
        .Append(Tweens::Scale(plainClaim, 1, kPopSeconds).Eased(Ease::OutBack));
}

void NewDinoDialog::OnDismissed() {
    if (const auto callback = std::exchange(onDismiss_, nullptr))
        callback();
}

void NewDinoDialog::Claim(std::int64_t diamonds) {
    if (!IsShowing())
        return;
    Park().diamondManager->IncreaseDiamond(diamonds);
    Dismiss();
    FlyGoods(CollectionType::Diamond, diamonds);
}

} // namespace TWGame
