/*
 * Works out a building's price, payments and capacity from its table row and its saved record.
 * Once there is a record, its price and its paid total count, not the row's. Sums on amounts
 * saturate instead of wrapping round.
 */
#include "world/constructions/ConstructionItemModel.h"

#include "app/GameCenter.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/core/Saturate.h"

namespace TWGame {

namespace {

std::int64_t WithBonus(std::int64_t amount, AbilityType ability) {
    const std::int64_t percent = Park().managementCenterManager->CurrentBonus(ability).Bonus;
    // Multiplying before dividing loses less to rounding: 150 with a bonus of 15 gives 150 * 115 /
    // 100 = 172, rounded down.
    return SaturatingMultiply(amount, SaturatingAdd(percent, 100)) / 100;
}

} // namespace

std::int64_t CFunctionalModel::MaxGains() const {
    switch (Type) {
    case FunctionType::TicketGate:
    case FunctionType::ExpEarning:
        return maxGains;
    case FunctionType::GoldEarning:
        return WithBonus(maxGains, AbilityType::BusinessConsReserves);
    case FunctionType::EntertainmentFacilities:
        return WithBonus(maxGains, AbilityType::EntertainmentReserves);
    default:
        return 0;
    }
}

std::int64_t ConstructionItemModel::RemainingPrice() const {
    return SaturatingSubtract(Restriction ? Restriction->UnlockPrice : MetaData.UnlockPrice, ConsumedCoin());
}

void ConstructionItemModel::UpdateConsumedCoin(std::int64_t coin) {
    if (Restriction) {
        // Only the total changes here; IsUnlocked keeps its value even when the price is reached.
        Restriction->consumedCoin = coin;
        return;
    }
    // A first payment of the full price makes a record that is already unlocked, and so does 0 for
    // a price of 0.
    Restriction = std::make_shared<RestrictionModel>(RestrictionModel{.IsUnlocked = coin >= MetaData.UnlockPrice,
                                                                      .UnlockType = MetaData.UnlockType,
                                                                      .UnlockPrice = MetaData.UnlockPrice,
                                                                      .consumedCoin = coin});
}

FunctionType ConstructionItemModel::Type() const {
    return MetaData.FunctionalModel ? MetaData.FunctionalModel->Type : FunctionType::Unknown;
}

std::string ConstructionItemModel::FunctionKey() const {
    return MetaData.FunctionalModel ? MetaData.FunctionalModel->FunctionKey : "";
}

std::string ConstructionItemModel::ReplaceID() const {
    return MetaData.FunctionalModel ? MetaData.FunctionalModel->ReplaceID : "";
}

} // namespace TWGame
