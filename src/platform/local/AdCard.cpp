/*
 * Counts down from kSeconds in Update and reports once through onEnd, either when the time is up
 * or when the close button is clicked.
 */
#include "platform/local/AdCard.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Platform {

void AdCard::Start() {
    endsAt_ = Engine::Time::Now() + kSeconds;
    closeButton->onClick.Add([this] { End(false); });
}

void AdCard::Update() {
    const double left = endsAt_ - Engine::Time::Now();
    if (left <= 0)
        return End(true);
    // Rounded up, so 2.1 seconds left reads "3" while the ring stands at 0.7.
    countText->SetText(std::to_string(std::lround(std::ceil(left))));
    countRing->SetFillAmount(static_cast<float>(left / kSeconds));
}

void AdCard::End(bool watchedToTheEnd) {
    GetObject().SetActive(false).Destroy();
    onEnd(watchedToTheEnd);
}

} // namespace Platform
