/*
 * Keeps the costume counts and times in memory and in the saved data, and answers from them
 * whether a costume may be put on. Load has to run first, or the counts would start at zero and
 * overwrite what was saved. The day's count needs no timer: reading or raising it first goes
 * through RefreshRecordTs.
 */
#include "visitors/cosplay/CosplayAllowance.h"

#include "app/Prelude.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"

#include <algorithm>
#include <chrono>

namespace TWGame {
namespace {

constexpr std::chrono::hours kDayBegins(2);
constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kCoolDownMs = 200'000;

} // namespace

void CosplayAllowance::Load() {
    totalCosplayCount_ = Saved::Int(Keys::TOTAL_COSPLAY_COUNT_KEY);
    recordedCosplayCount_ = Saved::Int(Keys::RECORDED_COSPLAY_COUNT_KEY);
    // Times, so never before 1970.
    recordedLatestCosplayTs_ = Saved::Int64(Keys::RECORDED_LATEST_COSPLAY_TS_KEY, 0, {.least = 0});
    recordedCosplayJudgingTimestamp_ = Saved::Int64(Keys::RECORDED_COSPLAY_TS_KEY, 0, {.least = 0});
    RefreshRecordTs();
}

bool CosplayAllowance::IsCosplayAvailable(bool isSeniorType) {
    return isSeniorType || (RestLeftMs() < 0 && RecordedCosplayCount() < MaxCosplayCount());
}

void CosplayAllowance::RecordCosplay(bool isSeniorType) {
    Saved::SetInt(Keys::TOTAL_COSPLAY_COUNT_KEY, ++totalCosplayCount_);
    if (isSeniorType)
        return;
    // Before the increment, or a costume worn after the day has changed would be added to the old
    // count and then wiped with it.
    RefreshRecordTs();
    Saved::SetInt(Keys::RECORDED_COSPLAY_COUNT_KEY, ++recordedCosplayCount_);
}

void CosplayAllowance::TryRecordedLatestCosplayTs(bool isSeniorType) {
    if (isSeniorType)
        return;
    recordedLatestCosplayTs_ = BaseUtilities::GetTimestampInMS();
    Saved::SetInt64(Keys::RECORDED_LATEST_COSPLAY_TS_KEY, recordedLatestCosplayTs_);
}

int CosplayAllowance::RecordedCosplayCount() {
    RefreshRecordTs();
    return recordedCosplayCount_;
}

int CosplayAllowance::CosplayCoolDown() const {
    // Division cuts towards zero: 1500 ms left gives 1, while anything from 999 to -999 gives 0. A
    // rest long over is held at -1.
    return std::max(-1, Saturate<int>(RestLeftMs() / 1000));
}

void CosplayAllowance::RefreshRecordTs() {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    if (SaturatingSubtract(now, recordedCosplayJudgingTimestamp_) <= kDayMs)
        return;
    // Shifting by two hours puts the night with the day before: 01:30 on the 5th becomes 23:30 on
    // the 4th, so its day began at 02:00 on the 4th.
    const auto day = std::chrono::floor<std::chrono::days>(BaseUtilities::GetCurrentZoneDateTime(now) - kDayBegins);
    recordedCosplayJudgingTimestamp_ = BaseUtilities::DateTimeTimestamp(day + kDayBegins);
    recordedCosplayCount_ = 0;
    Saved::SetInt64(Keys::RECORDED_COSPLAY_TS_KEY, recordedCosplayJudgingTimestamp_);
    Saved::SetInt(Keys::RECORDED_COSPLAY_COUNT_KEY, recordedCosplayCount_);
}

std::int64_t CosplayAllowance::RestLeftMs() const {
    // Latest time plus 200 seconds minus now; negative once the rest is over, as it also is when
    // no time was saved.
    return SaturatingSubtract(recordedLatestCosplayTs_, BaseUtilities::GetTimestampInMS() - kCoolDownMs);
}

} // namespace TWGame
