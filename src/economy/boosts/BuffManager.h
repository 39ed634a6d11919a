#pragma once

#include "app/Prelude.h"
#include "economy/boosts/BuffModel.h"
#include "world/grounds/GroundTypes.h"

#include <array>
#include <cstdint>
#include <deque>

namespace TWGame {

/// The park's timed boosts, and the grants that the offer dialogs hand out. Every income formula asks it for the factor
/// of a boost, and `BuffStatusChanged` is posted within a second of the number of running boosts changing.
class BuffManager : public Tracked {
public:
    using BuffModel = TWGame::BuffModel;

    struct Keys {
        static constexpr char DOUBLE_NPC_TOTAL_COUNT_KEY[] = "TW.StorageKeys.BuffManager.DOUBLE_NPC_TOTAL_COUNT_KEY";
        static constexpr char DOUBLE_COIN_TOTAL_COUNT_KEY[] = "TW.StorageKeys.BuffManager.DOUBLE_COIN_TOTAL_COUNT_KEY";
        static constexpr char MANY_TOURIST_COMING_TOTAL_COUNT_KEY[] =
            "TW.StorageKeys.BuffManager.MANY_TOURIST_COMING_TOTAL_COUNT_KEY";
    };

    // Double visitors and double coins are tuned alike. Times are seconds.
    static constexpr float kDoubleRate = 2;
    static constexpr int kDurationEachTime = 60;     ///< added by each watched ad
    static constexpr int kPeriod = 4;                ///< every so many watches...
    static constexpr int kPeriodExtraDuration = 300; ///< ...add this on top
    static constexpr int kMaxBuffDeltaTime = 600;    ///< the most that can be left

    static constexpr int kManyTouristsExtraNPCCount = 30; ///< visitors a minute, for each liner wave
    static constexpr float kGainUpgradeExtraCoinTotalMinutes = 6;

    /// Unix seconds of the last production grant.
    std::int64_t lastGainUpgradeExtraCoinsTime = 0;

    void Awake();

    const BuffModel& CurrentBuffModelFor(GrowthType type) const { return buffs_.at(static_cast<std::size_t>(type)); }
    const BuffModel& DoubleNPCBuffModel() const { return CurrentBuffModelFor(GrowthType::DoubleNPC); }
    const BuffModel& DoubleCoinBuffModel() const { return CurrentBuffModelFor(GrowthType::DoubleCoin); }
    const BuffModel& ManyTouristsBuffModel() const { return CurrentBuffModelFor(GrowthType::ManyTouristsComing); }

    /// A factor, 1 while the boost is off; but for ManyTouristsComing the extra visitors a minute, 0 while it is off.
    float CurrentRateFor(GrowthType type);

    /// The ads ever watched for each boost, and the liners ever offered.
    int DoubleNPCTotalTimes() const { return doubleNPCEffectedTotalCount_; }
    int DoubleCoinTotalTimes() const { return doubleCoinEffectedTotalCount_; }
    int ManyTouristsTotalTimes() const { return manyTouristsComingDialogShownTotalCount_; }

    /// One watched ad.
    void IncreaseDoubleNPCTime();
    void IncreaseDoubleCoinTime();
    /// Starts a liner wave, which lasts as long as a visit does. Waves overlap and add up.
    void IncreaseManyTourists();
    /// `parameter` is the vehicle's speed factor.
    void IncreaseVehicle(float parameter, std::int64_t seconds);

    /// The seconds of walking before the next liner is offered.
    std::int64_t ManyTouristsCD() const;
    void DisplayedManyTouristsDialog();

    // The goods waiting in the buildings and nests of one part of the park.

    std::int64_t CurrentTotalNeedGainCoins(GroundPartType partType) const;
    std::int64_t CurrentTotalNeedGainDiamonds(GroundPartType partType) const;
    std::int64_t CurrentTotalCoinCapacity(GroundPartType partType) const;
    /// Collects them all.
    void DoOneTimeGainGoods(GroundPartType part);

    // The production grant: some minutes of all that the park makes.

    std::int64_t GainUpgradeExtraCoinWishedCoins() const;
    void GainUpgradeExtraCoins();

    // The no-money dialog stays open for as long as the avatar stands on any price board.

    void GainTriggerEntered() { ++gainTriggerEnteredCount_; }
    void GainTriggerExited();
    void TryShowGainTriggerExtraCoinDialog();
    void ShowGainTriggerExtraCoinDialog();
    void TryDestroyGainTriggerExtraCoinDialog();

    // The offer to raise every dinosaur's mood.

    bool IsTooManySettledDinoEmotionDown() const;
    void SupplementAllDinoEmotion();

private:
    BuffModel& Buff(GrowthType type) { return buffs_.at(static_cast<std::size_t>(type)); }
    void ExtendByWatchedAd(GrowthType type, int& watchCount, const char* countKey);
    int RunningLinerWaves();
    void RefreshBuffs();

    std::array<BuffModel, 4> buffs_; ///< by GrowthType
    std::ptrdiff_t buffActiveCount_ = 0;
    int doubleNPCEffectedTotalCount_ = 0;
    int doubleCoinEffectedTotalCount_ = 0;
    int manyTouristsComingDialogShownTotalCount_ = 0;
    int gainTriggerEnteredCount_ = 0;
    std::deque<std::int64_t> manyTouristsTimeList_; ///< when each wave ends, oldest first
    float driveVehicleIncreaseParameter_ = 0;
};

} // namespace TWGame
