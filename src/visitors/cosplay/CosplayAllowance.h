#pragma once

#include <cstdint>

namespace TWGame {

/// How often the normal costume may be worn: ten times in a day that begins at 02:00 local time, with a rest after
/// each. The senior costume knows neither limit. Every change is saved at once.
class CosplayAllowance {
public:
    struct Keys {
        static constexpr char TOTAL_COSPLAY_COUNT_KEY[] = "TW.StorageKeys.CharacterManager.TOTAL_COSPLAY_COUNT_KEY";
        static constexpr char RECORDED_COSPLAY_COUNT_KEY[] =
            "TW.StorageKeys.CharacterManager.RECORDED_COSPLAY_COUNT_KEY";
        static constexpr char RECORDED_LATEST_COSPLAY_TS_KEY[] =
            "TW.StorageKeys.CharacterManager.RECORDED_LATEST_COSPLAY_TS_KEY";
        static constexpr char RECORDED_COSPLAY_TS_KEY[] = "TW.StorageKeys.CharacterManager.RECORDED_COSPLAY_TS_KEY";
    };

    void Load();

    bool IsCosplayAvailable(bool isSeniorType);
    /// Counts a costume that has been put on.
    void RecordCosplay(bool isSeniorType);
    /// Starts the rest anew, unless the costume is the senior one.
    void TryRecordedLatestCosplayTs(bool isSeniorType);

    /// Normal costumes worn today.
    int RecordedCosplayCount();
    static constexpr int MaxCosplayCount() { return 10; }
    /// Whole seconds of rest left; -1 from a second after it is over.
    int CosplayCoolDown() const;
    /// Costumes of both kinds ever worn.
    int TotalCosplayCount() const { return totalCosplayCount_; }

private:
    /// Restarts the count when its day is over.
    void RefreshRecordTs();
    std::int64_t RestLeftMs() const;

    int totalCosplayCount_ = 0;
    int recordedCosplayCount_ = 0;
    std::int64_t recordedCosplayJudgingTimestamp_ = 0; ///< the start of the counted day, in Unix milliseconds
    std::int64_t recordedLatestCosplayTs_ = 0;         ///< the latest start or end of a normal costume, likewise
};

} // namespace TWGame
