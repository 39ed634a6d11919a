#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageView.h"

#include <vector>

namespace TWGame {

/// Shows none to five stars, in halves.
class RatingBarPresenter : public Engine::Component {
public:
    static constexpr int kMaxRate = 10;

    std::vector<Engine::Ref<Engine::ImageView>> stars; ///< at least five, left to right
    Engine::SpritePtr fullStar;
    Engine::SpritePtr halfStar;

    /// In half stars.
    void SetRating(int rate);
};

} // namespace TWGame
