#include "economy/gates/TicketGateMetaModel.h"

#include "app/GameCenter.h"
#include "engine/core/Saturate.h"

namespace TWGame {
namespace {

int VisitSpeedBonus() {
    // PENDING(ManagementCenterManager): in place of 0, the Bonus of CurrentBonus(NPCVisitSpeedRate)
    return 0;
}

} // namespace

std::int64_t TicketGateMetaModel::BasicPrice() const {
    return Fare(VisitSpeedBonus());
}

std::int64_t TicketGateMetaModel::TicketRates() const {
    // PENDING(BuffManager): pass CurrentRateFor(DoubleNPC) and CurrentRateFor(DoubleCoin)
    return Fare(VisitSpeedBonus());
}

std::int64_t TicketGateMetaModel::Fare(int bonus, float visitorRate, float coinRate) const {
    const float bonusRate = static_cast<float>(bonus) / 100 + 1;
    return Saturate<std::int64_t>(bonusRate * visitorRate * coinRate * static_cast<float>(TicketBasicRates));
}

} // namespace TWGame
