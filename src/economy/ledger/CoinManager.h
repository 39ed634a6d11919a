#pragma once

#include "economy/ledger/Balance.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace TWGame {

struct ConstructionItemModel;
struct GroundItemModel;

/// The player's coins, and the only way for them to reach a ground or a building.
class CoinManager : public Engine::Tracked {
public:
    struct Keys {
        static constexpr char COIN_KEY[] = "TW.StorageKeys.CoinManager.COIN_KEY";
    };

    static constexpr std::int64_t InitialCoin = 1000;

    Engine::Event<std::int64_t> OnCoinChanged;

    void Awake() { balance_.Load(InitialCoin); }
    void Save() const { balance_.Save(); }
    void ReportProgress() { balance_.ReportProgress(); }

    std::int64_t CurrentCoin() const { return balance_.Amount(); }
    void IncreaseCoin(std::int64_t count) { balance_.Increase(count); }
    /// Refuses nothing: a spend larger than the balance empties it.
    void ConsumeCoin(std::int64_t count) { balance_.Consume(count); }

    /// One step of standing on a price board. Each pays `coin` at most, and never more than is owed or than there is.
    void ConsumeCoinForUnlockGroundLv1(std::int64_t coin, GroundItemModel& groundModel);
    void ConsumeCoinForUpgradeGroundToLv2(std::int64_t onceCoin, GroundItemModel& groundModel);
    void ConsumeCoinForUnlockConstruction(std::int64_t coin, ConstructionItemModel& building);

private:
    /// Takes a step's coins from the balance and tells how many that was.
    std::int64_t TakeStep(std::int64_t coin, std::int64_t owed);
    void OfferHelpIfEmpty() const;

    Balance balance_{"coin", Keys::COIN_KEY, OnCoinChanged};
};

} // namespace TWGame
