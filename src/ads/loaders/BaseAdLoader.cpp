/*
 * Lets a show end only once. Close, failure and the 45 s timer all go through `EndShow`, and only
 * the first finds `isShowing_` set.
 */
#include "ads/loaders/BaseAdLoader.h"

namespace ZOLT::Ads {
namespace {

constexpr double kLongestShowSeconds = 45;

} // namespace

void BaseAdLoader::BeginShow(ErrorHandler errerHandler) {
    isShowing_ = true;
    isAbandoned_ = false;
    errerHandler_ = std::move(errerHandler);
    showTimerToken_.Cancel();
    showTimerToken_ = After(*this, kLongestShowSeconds, [this] {
        AbandonShow(ADCanNotDisplayException(ADCanNotDisplayException::Other, "no close"));
    });
}

bool BaseAdLoader::EndShow() {
    showTimerToken_.Cancel();
    return std::exchange(isShowing_, false);
}

void BaseAdLoader::AbandonShow(const ADException& error) {
    if (!EndShow())
        return;
    // Stays set until the next `BeginShow`, so that a late reward can be told apart and dropped.
    isAbandoned_ = true;
    if (errerHandler_)
        errerHandler_(error);
}

} // namespace ZOLT::Ads
