/*
 * Switches what a nest's gateway shows as the avatar comes closer. Two trigger volumes report
 * through NestVolume::Tell: the big one swaps the bubbles for the billboard and back, the small
 * one collects the store and opens the nest's dialog. In between, notifications, mood changes and
 * a repeating timer keep the bubbles and the fare current. The figures come from nestPresenter_,
 * which Awake looks up.
 */
#include "dinos/nests/NestTriggerPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/Tags.h"
#include "app/helpers/TwHelper.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTitle.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoManager.h"
#include "economy/facilities/BubbleRefresh.h"
#include "economy/facilities/RevenueBillBord.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "visitors/guide/ArrowGuideManager.h"

namespace TWGame {
namespace {

constexpr double kFirstRefreshSeconds = 0.1;
constexpr double kRefreshSeconds = 1;

} // namespace

void NestTriggerPresenter::Awake() {
    nestPresenter_ = GetObject().Ancestor(1).Require<NestPresenter>();
}

void NestTriggerPresenter::Start() {
    Bus().AddObserver(*this, Notification::DinoUnlocked, [this] { RefreshDinoBubble(); });
    Bus().AddObserver(*this, Notification::DinoSettledNest, [this] {
        RefreshDinoBubble();
        // The avatar is under the billboard, which would go on asking for a dinosaur.
        RefreshBillboard();
    });
    Bus().AddObserver(*this, Notification::BuffStatusChanged, [this] { RefreshFare(); });
    // The fare is the residents' moods, which sink while the avatar stands by: the billboard reads them as they move,
    // as the nest's dialog does, so that both show the same price.
    Park().dinoManager->emotionChanged.Add(*this, [this](const DinoModel& dino) {
        // Moods change all over the park, so each nest lets through only its own residents.
        if (dino.nestedID == nestPresenter_->nestID)
            RefreshFare();
    });
    Every(*this, kFirstRefreshSeconds, kRefreshSeconds, [this] {
        UpdateTimerFired();
        RefreshDinoBubble();
    });
}

void NestTriggerPresenter::UpdateTimerFired() {
    // While the billboard stands in for the bubbles there is nothing to update;
    // PlayerExitBigTrigger catches up when they return.
    if (!bubbles->IsActiveSelf())
        return;
    const auto coins = static_cast<float>(nestPresenter_->NestModel().CurrentStorageModel.StoredCoin);
    const auto capacity = static_cast<float>(nestPresenter_->CoinCapacity());
    // A capacity of zero hides the particle and skips the division. 50 coins of 200 give 0.25,
    // which is held against REVENUE_PROMPT_RATE.
    coinParticle->SetActive(capacity > 0 && coins / capacity >= TWConstant::REVENUE_PROMPT_RATE);
}

void NestTriggerPresenter::RefreshDinoBubble() {
    const DinoModels candidates = nestPresenter_->UnNestedDinoModelsWithNestID();
    dinoBubble->SetActive(!candidates.empty());
    if (!candidates.empty())
        ShowPortrait(*dinoIcon, candidates.front()->metadata);
}

void NestTriggerPresenter::RefreshBillboard() {
    const NestModel::StorageModel& store = nestPresenter_->NestModel().CurrentStorageModel;
    billBoard->SetTitle(NestTitle(nestPresenter_->nestID));
    billBoard->SetStore(store.StoredCoin, nestPresenter_->CoinCapacity(), store.StoredDiamond);
    SettleDino->SetActive(nestPresenter_->DinoVisitPrice() == 0);
    RefreshFare();
}

void NestTriggerPresenter::RefreshFare() {
    fareText->SetText(TwHelper::DisplayCoin(nestPresenter_->DinoVisitPrice()));
}

void NestTriggerPresenter::PlayerEnterBigTrigger() {
    bubbles->SetActive(false);
    RefreshBillboard();
    billBoard->Show();
}

void NestTriggerPresenter::PlayerExitBigTrigger() {
    billBoard->Dismiss();
    bubbles->SetActive(true);
    // Comes after the bubbles are active again, since UpdateTimerFired returns at once while they
    // are not.
    UpdateTimerFired();
}

void NestTriggerPresenter::PlayerEnterSmallTrigger() {
    playerIsInInteractionTrigger_ = true;
    const NestModel::StorageModel& store = nestPresenter_->NestModel().CurrentStorageModel;
    // With nothing to collect there is no animation to wait for, so the dialog opens straight
    // away.
    if (store.StoredCoin <= 0 && store.StoredDiamond <= 0)
        return nestPresenter_->PlayerEnterManagerTrigger();

    // The billboard takes in the store's amounts before DealGainGoods is called below, so it shows
    // what there was to collect.
    RefreshBillboard();
    const auto openDialog = [self = Ref(*this)] {
        // By the time this runs the avatar may have left, which the flag tells, or this component
        // may be gone, which self tells.
        if (self && self->playerIsInInteractionTrigger_)
            self->nestPresenter_->PlayerEnterManagerTrigger();
    };
    billBoard->PlayDealGoodsAnim([this] { UpdateTimerFired(); }, openDialog);
    nestPresenter_->DealGainGoods();
    ArrowGuideManager& guide = *Park().arrowGuideManager;
    if (nestPresenter_->nestID == NestManager::NEST_1_ID && guide.NeedShow(ArrowGuideManager::GUIDE_9))
        guide.TryDismissGuide(ArrowGuideManager::GUIDE_9);
}

void NestTriggerPresenter::PlayerExitSmallTrigger() {
    playerIsInInteractionTrigger_ = false;
    nestPresenter_->PlayerExitManagerTrigger();
}

void NestVolume::Tell(const Collider& other, Report report) const {
    // The report is a pointer to a member function, so one lookup up the parents serves all four
    // events; colliders without the player's tag are ignored.
    if (other.GetObject().Tag() == TWConstant::PLAYER_TAG)
        std::invoke(report, *Ref(GetObject().GetInParents<NestTriggerPresenter>()));
}

} // namespace TWGame
