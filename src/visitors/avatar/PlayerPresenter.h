#pragma once

#include "app/Prelude.h"
#include "economy/collection/CollectionType.h"

#include <functional>
#include <string>

namespace TWGame {

class CostAnimatorPresenter;

/// The avatar's front end, on the object tagged "Player": every feature has coins, diamonds and experience fly from the
/// avatar through it.
class PlayerPresenter : public Component {
public:
    Ref<CostAnimatorPresenter> costAnimatorPresenter;

    /// Flies pieces made from the template `itemKey` from the avatar to `target`. Without a target nothing happens.
    void PlayCollectionAnimation(const std::string& itemKey, Object* target, CollectionType type, std::int64_t count,
                                 std::function<void()> onCompleted = {}, bool targetIsUI = true);

    /// The same, bursting from `from`, where what she has just picked up off the ground lay, rather than over her hat.
    void PlayCollectionAnimationFrom(Vec3 from, const std::string& itemKey, Object* target, CollectionType type,
                                     std::int64_t count, std::function<void()> onCompleted = {});

    /// Throws coins at a point in the world until the timer is cancelled.
    Timer PlayCostAnimation(Vec3 target);
};

} // namespace TWGame
