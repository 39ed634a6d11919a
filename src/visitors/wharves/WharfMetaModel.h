#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// One level of one wharf: a row of "Data/WharfItems".
struct WharfMetaModel {
    int Level = 0;
    std::string WharfFunctionKey;
    std::string UnlockNPCID; ///< the kind of visitor that the level brings, if any
    bool AdUnlockEnable = false;
    std::int64_t UnlockDiamondPrice = 0;
    int ADRequireNum = 0; ///< the count of watched ads at which the level is granted

    void Members(auto& member) {
        member("level", Level);
        member("wharf_id", WharfFunctionKey);
        member("unlock_npc_id", UnlockNPCID);
        member("ad_unlock_enable", AdUnlockEnable);
        member("unlock_price", UnlockDiamondPrice);
        member("ad_require_num", ADRequireNum);
    }
};

} // namespace TWGame
