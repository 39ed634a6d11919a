/*
 * Fills the reveal for a new dinosaur and settles its diamonds in two steps. SetInfo credits the
 * plain reward and remembers it in rewardDiamond_; the close button and the ad button both end in
 * Claim, which credits only what goes beyond that. SetInfo has to come before Show, and each call
 * of it pays the reward again.
 */
#include "dinos/reveal/NewDinoDialog.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/i18n/LocalizedText.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hud/rewards/DinoPedestalPresenter.h"
#include "visitors/guide/ArrowNavigationHelper.h"

#include <algorithm>
#include <utility>

namespace TWGame {

namespace {

constexpr std::int64_t kAdMultiplier = 3;
constexpr float kPlainClaimDelay = 2;
constexpr float kPopSeconds = 0.2f;

void GuideToAHome(const DinoModelPtr& dinoModel) {
    NestManager& nests = *Park().nestManager;
    // With neither an unlocked nest for its type nor an empty unlocked one, there is nowhere to
    // lead the player.
    if (!nests.UnlockedNestForDinoType(dinoModel->metadata.type) && nests.UnlockedEmptyNests().empty())
        return;
    ArrowNavigationHelper::NavDino(*dinoModel);
}

/// The first of a species is news; a further one, hatched or cloned, is one more of a kind the park has.
std::string_view NewsOf(const DinoModel& dinosaur) {
    const DinoModels& owned = Park().dinoManager->UnlockedDinoModels;
    const auto sameSpecies = std::ranges::count_if(
        owned, [&dinosaur](const DinoModelPtr& other) { return other->metaID == dinosaur.metaID; });
    // The count takes in this dinosaur itself, so it must be among the unlocked ones before
    // SetInfo is called: 1 means the first of its species, 2 a further one.
    return sameSpecies > 1 ? "new_dino_again_title" : "new_dino_title";
}

} // namespace

void NewDinoDialog::Awake() {
    RevealDialog::Awake();
    // Drops whatever handlers the button has by now, so that a press closes the dialog through
    // Claim.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add([this] { Claim(rewardDiamond_); });
    dinoRewardButton->onClick.Add([this] {
        const auto claimMore = [this] { Claim(SaturatingMultiply(rewardDiamond_, kAdMultiplier)); };
        OfferRewardedAd(*this, {.refer = "reward_dino_dialog", .onRewarded = claimMore});
    });
}

NewDinoDialog& NewDinoDialog::SetInfo(const DinoModelPtr& dinoModel) {
    const DinoMetadataModel& species = dinoModel->metadata;
    SetTitle(DinoName(species));
    Object& news = rewardPresenter->icon->GetObject();
    LocalizedText& words = news.Require<LocalizedText>();
    words.key = NewsOf(*dinoModel);
    news.Require<Text>().SetText(I18N::Text(words.key));
    pedestal->Place(species);

    // Paid at once, behind the hidden HUD, so that it is saved with the dinosaur even if the game ends before the
    // claim.
    rewardDiamond_ = species.RewardDiamond;
    Park().diamondManager->IncreaseDiamond(rewardDiamond_);
    diamondCount->SetText(TwHelper::DisplayCoin(rewardDiamond_));
    dinoRewardButtonText->SetText(TwHelper::DisplayCoin(SaturatingMultiply(rewardDiamond_, kAdMultiplier)));
    GuideToAHome(dinoModel);
    return *this;
}

NewDinoDialog& NewDinoDialog::OnDismiss(std::function<void()> callback) {
    onDismiss_ = std::move(callback);
    return *this;
}

void NewDinoDialog::OnShow(Sequence& opening) {
    // Reset at each opening, as the last one may have left the button visible at full size.
    Object& plainClaim = closeButton->GetObject().SetActive(false).SetLocalScale(0);
    opening.Wait(kPlainClaimDelay)
        .Call([&plainClaim] { plainClaim.SetActive(true); })
        .Append(Tweens::Scale(plainClaim, 1, kPopSeconds).Eased(Ease::OutBack));
}

void NewDinoDialog::OnDismissed() {
    // The callback is taken out before it runs, so it cannot run twice, and one that is set during
    // the call is kept.
    if (const auto callback = std::exchange(onDismiss_, nullptr))
        callback();
}

void NewDinoDialog::Claim(std::int64_t diamonds) {
    // Only the first claim counts. An ad that pays out after the dialog has closed adds nothing.
    if (!IsShowing())
        return;
    // For a reward of 5, a plain close passes 5 and adds 0, while the ad passes 15 and adds 10 to
    // the 5 already paid.
    Park().diamondManager->IncreaseDiamond(SaturatingSubtract(diamonds, rewardDiamond_));
    Dismiss();
    FlyGoods(CollectionType::Diamond, diamonds);
}

} // namespace TWGame
