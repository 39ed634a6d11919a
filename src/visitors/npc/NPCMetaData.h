#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// A kind of visitor: a row of "Data/NPCItems".
struct NPCMetaData {
    std::string ID; ///< also the key of its body model and of its icon
    float Rate = 0; ///< what it spends, where 1 is the listed price
    std::string DesciptionKey;
    std::int64_t MinDiamond = 0; ///< in tenths of a diamond
    std::int64_t MaxDiamond = 0;

    /// Such a kind tips diamonds wherever it pays.
    bool IsSeniorTourist() const { return MinDiamond > 0 && MaxDiamond >= MinDiamond; }
    /// The diamonds of one tip, drawn afresh each time; 0 for a kind that does not tip.
    std::int64_t DrawDiamondTip() const;

    void Members(auto& member) {
        member("id", ID);
        member("rate", Rate);
        member("description_key", DesciptionKey);
        member("min_diamond", MinDiamond);
        member("max_diamond", MaxDiamond);
    }
};

} // namespace TWGame
