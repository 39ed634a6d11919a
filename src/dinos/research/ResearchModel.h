#pragma once

#include "dinos/research/FossilModel.h"
#include "world/constructions/ConstructionTypes.h"

#include <cstdint>
#include <optional>

namespace TWGame::ResearchModel {

/// A bench of the research centre, on which one fossil at a time is cloned.
struct WorkbenchModel {
    CommonUnlockType UnlockType = CommonUnlockType::Coin;
    std::int64_t Cost = 0;
    bool IsUnlocked = false;
    std::optional<FossilModel> CloningFossilModel{};

    bool IsFree() const { return IsUnlocked && !CloningFossilModel; }
    bool IsBusy() const { return CloningFossilModel.has_value(); }
    bool IsFinished() const { return CloningFossilModel && CloningFossilModel->MillisecondsLeft() <= 0; }

    void Members(auto& member) {
        member("unlock_type", UnlockType);
        member("cost", Cost);
        member("is_unlocked", IsUnlocked);
        member("cloning_fossil_model", CloningFossilModel);
    }
};

} // namespace TWGame::ResearchModel
