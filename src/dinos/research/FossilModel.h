#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// One fossil that the player owns: in the backpack, in the research centre's warehouse or on a workbench.
struct FossilModel {
    enum class FossilCloningStatus { NotCloningYet, Cloning, Finished };

    std::string ID;
    std::string MetaID;
    std::int64_t EndCloningTSUseMS = -1; ///< Unix milliseconds, once it is on a bench
    float AddedTS = 0;                   ///< Unix milliseconds

    FossilCloningStatus CurrentCloningStatus() const;
    /// 0 or less once the cloning is over.
    std::int64_t MillisecondsLeft() const;

    void Members(auto& member) {
        member("id", ID);
        member("meta_id", MetaID);
        member("end_cloning_ts", EndCloningTSUseMS);
        member("added_ts", AddedTS);
    }
};

} // namespace TWGame
