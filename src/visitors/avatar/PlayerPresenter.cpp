/*
 * Passes requests for flying coins, diamonds and experience on to animators that hang on the
 * avatar. The two collection calls use separate child objects, so moving the burst point for a
 * pick-up leaves the other one in its place.
 */
#include "visitors/avatar/PlayerPresenter.h"

#include "economy/collection/CollectionAnimationPresenter.h"
#include "economy/collection/CostAnimatorPresenter.h"

namespace TWGame {

void PlayerPresenter::PlayCollectionAnimation(const std::string& itemKey, Object* target, CollectionType type,
                                              std::int64_t count, std::function<void()> onCompleted, bool targetIsUI) {
    auto& animation = GetObject().Child("ExpAnimator/CollectionAnimation").Require<CollectionAnimationPresenter>();
    animation.Play(itemKey, target, type, count, std::move(onCompleted), targetIsUI);
}

void PlayerPresenter::PlayCollectionAnimationFrom(Vec3 from, const std::string& itemKey, Object* target,
                                                  CollectionType type, std::int64_t count,
                                                  std::function<void()> onCompleted) {
    auto& animation = GetObject().Child("PickUpAnimator/CollectionAnimation").Require<CollectionAnimationPresenter>();
    // Must come before Play, so that the burst starts here. Each call sets the place anew, so
    // nothing has to put it back.
    animation.GetObject().SetPosition(from);
    animation.Play(itemKey, target, type, count, std::move(onCompleted));
}

Timer PlayerPresenter::PlayCostAnimation(Vec3 target) {
    // The thrower may be switched off, so it is woken before StartPlay.
    if (Object& thrower = costAnimatorPresenter->GetObject(); !thrower.IsActiveSelf())
        thrower.SetActive(true);
    return costAnimatorPresenter->StartPlay(target);
}

} // namespace TWGame
