/*
 * Carries one currency's amount between the save, the callers that add or spend, and telemetry.
 * Increase and Consume raise the event last, so listeners find the new amount in place, while
 * ReportProgress sends the tallies and sets them back to 0.
 */
#include "economy/ledger/Balance.h"

#include "app/Prelude.h"
#include "app/storage/Saved.h"
#include "app/telemetry/Tracker.h"
#include "engine/core/Saturate.h"

#include <algorithm>
#include <utility>

namespace TWGame {

void Balance::Load(std::int64_t initialAmount) {
    amount_ = Saved::Int64(storageKey_, initialAmount, {.least = 0});
    changed_(amount_);
}

void Balance::Save() const {
    Saved::SetInt64(storageKey_, amount_);
}

void Balance::ReportProgress() {
    if (spentSinceReport_ > 0)
        Tracker::Send("attribute", name_, "consume", {.extra = {{"count", std::exchange(spentSinceReport_, 0)}}});
    if (gainedSinceReport_ > 0)
        Tracker::Send("attribute", name_, "add", {.extra = {{"count", std::exchange(gainedSinceReport_, 0)}}});
    Tracker::Send("attribute", name_, "hold", {.extra = {{"count", amount_}}});
}

void Balance::Increase(std::int64_t count) {
    amount_ = SaturatingAdd(amount_, count);
    gainedSinceReport_ = SaturatingAdd(gainedSinceReport_, count);
    changed_(amount_);
}

void Balance::Consume(std::int64_t count) {
    // With 30 held, a spend of 50 takes 30, and the tally grows by those 30, not by 50.
    const std::int64_t taken = std::min(count, amount_);
    amount_ = SaturatingSubtract(amount_, taken);
    // A spend that exactly empties the balance is reported too; a spend of 0 is not.
    if (count > 0 && amount_ == 0)
        Tracker::Send("attribute", name_, "no_money");
    spentSinceReport_ = SaturatingAdd(spentSinceReport_, taken);
    changed_(amount_);
}

} // namespace TWGame
