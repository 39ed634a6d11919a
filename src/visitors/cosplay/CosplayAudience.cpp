/*
 * Runs the visitors' side of the costume show. Each call of DealNPCsStatus goes through the active
 * visitors, holds those drawn to the costume and lets the others go. When payment is due, the sum
 * is fixed at once and credited by a single delayed call, while each visitor acts out the payment
 * on timers of their own. A senior guest who has handed over is remembered, and IsDrawnTo turns
 * them down from then on.
 */
#include "visitors/cosplay/CosplayAudience.h"

#include "app/DelayToInvoke.h"
#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "economy/boosts/BuffManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "visitors/npc/NPCDropMoneyPresenter.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

using Pose = NPCPresenter::AnimationState;

constexpr int kPayEverySeconds = 3;
constexpr float kNormalNPCPayCoin = 80;
constexpr float kSharePerBuilding = 0.015f;

constexpr double kHesitationSeconds = 0.5;
constexpr float kBurstDelaySeconds = 0.5f;
constexpr float kCreditDelaySeconds = 2; // by when the coins have burst from the visitors

bool IsSenior(const NPCPresenter& visitor) {
    return visitor.NpcModel->level == NPCModel::Level::Important;
}

// Ten times the guest's usual tip, whose bounds are in tenths.
int DrawDiamonds(const NPCMetaData& kind) {
    return std::max(1, Service<Random>().Range(Saturate<int>(kind.MinDiamond), Saturate<int>(kind.MaxDiamond)));
}

void Hold(NPCPresenter& visitor, Vec3 stage) {
    // The interruption and the delight effect belong to the first moment only. Turning is repeated
    // on each call, because the stage moves along with the avatar.
    if (!visitor.isInterrupted) {
        visitor.SetIsInterrupted(true);
        visitor.NpcUIPresenter->delight->Play();
    }
    visitor.Face(stage);
}

// Resuming also sets a visitor moving who has stopped of its own accord, at a fence or in a queue.
void Release(NPCPresenter& visitor) {
    if (visitor.isInterrupted)
        visitor.SetIsInterrupted(false);
}

// One who has walked on meanwhile would glide through the park in that pose.
void PoseIfHeld(NPCPresenter& visitor, Pose pose) {
    if (visitor.isInterrupted)
        visitor.PlayAnim(pose);
}

// The balances are raised before the goods set off, so what the player owns does not depend on the
// flight.
void Credit(std::int64_t coins, std::int64_t diamonds) {
    if (coins > 0)
        Park().coinManage->IncreaseCoin(coins);
    if (diamonds > 0)
        Park().diamondManager->IncreaseDiamond(diamonds);
    FlyGoods(CollectionType::Coin, coins, [diamonds] { FlyGoods(CollectionType::Diamond, diamonds); });
}

} // namespace

bool CosplayAudience::DealNPCsStatus(Vec3 stage, const CostumeTerms& costume) {
    // Goes by the clock, not by a counter, and so relies on being called about once a second. A
    // costume put on at second 1000 can first be paid at 1002.
    const bool isPayTick = BaseUtilities::GetTimeStampUnitSecond() % kPayEverySeconds == 0;
    const int buildings = Park().constructionManager->UnlockedConstructionsCount();
    const float boost = Park().buffManager->CurrentRateFor(GrowthType::DoubleCoin);
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    int payers = 0;

    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        if (!visitor || !visitor->Agent)
            continue;
        if (!IsDrawnTo(*visitor, stage, costume)) {
            // Reaches those who have just dropped out of range as well as seniors who have paid.
            Release(*visitor);
            continue;
        }
        Hold(*visitor, stage);
        if (!isPayTick)
            continue;
        ActOutPayment(*visitor);
        const NPCMetaData& kind = *visitor->NpcModel->MetaData;
        if (IsSenior(*visitor))
            diamonds += DrawDiamonds(kind);
        else if (payers++ < costume.maxPayers)
            coins += Payment(costume, buildings, kind.Rate, boost);
    }

    if (coins == 0 && diamonds == 0)
        return false;
    DelayToInvoke::DelayToInvokeBySecond([coins, diamonds] { Credit(coins, diamonds); }, kCreditDelaySeconds);
    return true;
}

void CosplayAudience::RecoverNPCsStatus() {
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        if (visitor)
            Release(*visitor);
    }
}

// With 10 buildings the share is 0.15, so a visitor of rate 1 pays 0.15 * 80 = 12 coins in the
// normal costume, and 30 in the senior one at its rate of 2.5. A boost of 2 doubles either.
// Without buildings nothing is paid.
std::int64_t CosplayAudience::Payment(const CostumeTerms& costume, int buildings, float visitorRate, float boost) {
    const float share = static_cast<float>(buildings) * kSharePerBuilding;
    return Saturate<int>(std::nearbyint(share * (visitorRate * kNormalNPCPayCoin * costume.payRate) * boost));
}

bool CosplayAudience::IsDrawnTo(const NPCPresenter& visitor, Vec3 stage, const CostumeTerms& costume) const {
    // Compares squares to spare the root: a distance of 7 is tested as 49. A visitor exactly at
    // the limit is not drawn.
    const Vec3 apart = visitor.GetObject().Position() - stage;
    return visitor.NpcModel->CurrentPurposeStatus == NPCModel::PurposeStatus::Move &&
           glm::dot(apart, apart) < static_cast<float>(costume.distance * costume.distance) &&
           !hasPaidSeniorNPCIDs_.contains(visitor.NpcModel->ID);
}

void CosplayAudience::ActOutPayment(NPCPresenter& visitor) {
    visitor.PlayAnim(Pose::Idle);
    // A later tick may release the visitor during the pause or while the bar fills. The pose is
    // therefore checked again at each stage, whereas the bar and the handing over run on
    // regardless.
    After(visitor, kHesitationSeconds, [this, &visitor] {
        PoseIfHeld(visitor, Pose::Idle);
        visitor.NpcUIPresenter->ShowProgressBar([this, &visitor] { HandOver(visitor); });
    });
}

void CosplayAudience::HandOver(NPCPresenter& visitor) {
    // Recorded here rather than when the act begins, so that a senior stays held until the bar is
    // full; the next tick then releases them.
    if (IsSenior(visitor))
        hasPaidSeniorNPCIDs_.insert(visitor.NpcModel->ID);
    PoseIfHeld(visitor, Pose::Pay);
    visitor.NpcDropMoneyPresenter->PlayOnce(kBurstDelaySeconds);
}

} // namespace TWGame
