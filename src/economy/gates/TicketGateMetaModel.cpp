/*
 * Works out the fare at a gate level from its base rate, the management bonus for visit speed and,
 * for the fare that is charged, the running visitor and coin boosts.
 */
#include "economy/gates/TicketGateMetaModel.h"

#include "app/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/core/Saturate.h"

namespace TWGame {
namespace {

int VisitSpeedBonus() {
    return Park().managementCenterManager->CurrentBonus(AbilityType::NPCVisitSpeedRate).Bonus;
}

} // namespace

std::int64_t TicketGateMetaModel::BasicPrice() const {
    return Fare(VisitSpeedBonus());
}

std::int64_t TicketGateMetaModel::TicketRates() const {
    BuffManager& boosts = *Park().buffManager;
    return Fare(VisitSpeedBonus(), boosts.CurrentRateFor(GrowthType::DoubleNPC),
                boosts.CurrentRateFor(GrowthType::DoubleCoin));
}

std::int64_t TicketGateMetaModel::Fare(int bonus, float visitorRate, float coinRate) const {
    // A bonus of 20 becomes the factor 1.2; with a visitor rate of 2, a coin rate of 1 and a base
    // of 50 the fare is 120.
    const float bonusRate = static_cast<float>(bonus) / 100 + 1;
    return Saturate<std::int64_t>(bonusRate * visitorRate * coinRate * static_cast<float>(TicketBasicRates));
}

} // namespace TWGame
