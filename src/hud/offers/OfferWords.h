#pragma once

#include "ads/AdOffer.h"
#include "app/telemetry/Tracker.h"

#include <string>
#include <string_view>

namespace TWGame {

/// What an offer is called in the analytics.
struct OfferWords {
    std::string_view event; ///< in the dialog's own events
    std::string_view refer; ///< in the events of its ad
    std::string_view claimLabel = "claim_display_ad";

    void Track(std::string_view label) const { Tracker::Send(Tracker::Category::DIALOG, event, label); }

    /// The offer's ad, still without a grant.
    AdOffer Ad() const {
        return {.refer = std::string(refer), .beforeDisplay = [words = *this] { words.Track(words.claimLabel); }};
    }
};

} // namespace TWGame
