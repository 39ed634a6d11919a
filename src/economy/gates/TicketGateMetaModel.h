#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// One level of one ticket gate: a row of "Data/TicketGateItems".
struct TicketGateMetaModel {
    int Level = 0;
    std::int64_t UnlockDiamondPrice = 0;
    bool AdUnlockEnable = false;
    int ADRequireNum = 0; ///< the count of watched ads at which the level is granted
    std::int64_t TicketBasicRates = 0;
    std::int64_t CoinCapacity = 0;
    std::string FunctionKey;

    /// The fare with the management centre's bonus.
    std::int64_t BasicPrice() const;
    /// The fare that is charged: with the running boosts too.
    std::int64_t TicketRates() const;
    /// The fare under a bonus in percent and the rates of the two boosts.
    std::int64_t Fare(int bonus, float visitorRate = 1, float coinRate = 1) const;

    void Members(auto& member) {
        member("level", Level);
        member("unlock_price", UnlockDiamondPrice);
        member("ad_unlock_enable", AdUnlockEnable);
        member("ad_require_num", ADRequireNum);
        member("ticket_rates", TicketBasicRates);
        member("storage_limit", CoinCapacity);
        member("function_key", FunctionKey);
    }
};

} // namespace TWGame
