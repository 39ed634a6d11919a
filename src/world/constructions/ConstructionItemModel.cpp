#include "world/constructions/ConstructionItemModel.h"

#include "app/GameCenter.h"
#include "engine/core/Saturate.h"

namespace TWGame {

namespace {

std::int64_t WithBonus(std::int64_t amount, std::int64_t percent) {
    return SaturatingMultiply(amount, SaturatingAdd(percent, 100)) / 100;
}

} // namespace

std::int64_t CFunctionalModel::MaxGains() const {
    switch (Type) {
    case FunctionType::TicketGate:
    case FunctionType::ExpEarning:
        return maxGains;
    case FunctionType::GoldEarning:
        // PENDING(ManagementCenterManager): in place of 0, the Bonus of CurrentBonus(BusinessConsReserves)
        return WithBonus(maxGains, 0);
    case FunctionType::EntertainmentFacilities:
        // PENDING(ManagementCenterManager): in place of 0, the Bonus of CurrentBonus(EntertainmentReserves)
        return WithBonus(maxGains, 0);
    default:
        return 0;
    }
}

std::int64_t ConstructionItemModel::RemainingPrice() const {
    return SaturatingSubtract(Restriction ? Restriction->UnlockPrice : MetaData.UnlockPrice, ConsumedCoin());
}

void ConstructionItemModel::UpdateConsumedCoin(std::int64_t coin) {
    if (Restriction) {
        Restriction->consumedCoin = coin;
        return;
    }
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
