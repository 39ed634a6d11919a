/*
 * Deals out the clamped rate from the left, two halves to a star.
 */
#include "app/ui/widgets/RatingBarPresenter.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace TWGame {

void RatingBarPresenter::SetRating(int rate) {
    int halves = std::clamp(rate, 0, kMaxRate);
    for (const auto& star : stars) {
        star->GetObject().SetActive(halves > 0);
        // A rate of 5 runs 5, 3, 1, -1, -3 along five stars: two full, one half, two hidden.
        star->SetSprite(halves == 1 ? halfStar : fullStar);
        halves -= 2;
    }
}

} // namespace TWGame
