/*
 * Keeps the player's diamonds by handing its calls on to one Balance, which does the saving,
 * tallying and event raising.
 */
#pragma once

#include "economy/ledger/Balance.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace TWGame {

/// The player's diamonds.
class DiamondManager : public Engine::Tracked {
public:
    struct Keys {
        static constexpr char DIAMOND_KEY[] = "TW.StorageKeys.DiamondManager.DIAMOND_KEY";
    };

    static constexpr std::int64_t InitialDiamond = 0;

    Engine::Event<std::int64_t> OnDiamondChanged;

    // Loading raises OnDiamondChanged as well, so listeners added before this receive the opening
    // amount.
    void Awake() { balance_.Load(InitialDiamond); }
    void Save() const { balance_.Save(); }
    void ReportProgress() { balance_.ReportProgress(); }

    std::int64_t Diamond() const { return balance_.Amount(); }
    void IncreaseDiamond(std::int64_t count) { balance_.Increase(count); }
    /// Refuses nothing: compare the price with Diamond() first.
    void ConsumeDiamond(std::int64_t count) { balance_.Consume(count); }

private:
    // Holds a reference to OnDiamondChanged, which is declared above it and therefore outlives it.
    Balance balance_{"diamond", Keys::DIAMOND_KEY, OnDiamondChanged};
};

} // namespace TWGame
