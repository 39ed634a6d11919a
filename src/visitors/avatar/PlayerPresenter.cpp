#include "visitors/avatar/PlayerPresenter.h"

namespace TWGame {

void PlayerPresenter::PlayCollectionAnimation(const std::string& /*itemKey*/, Object* /*target*/,
                                              CollectionType /*type*/, std::int64_t /*count*/,
                                              std::function<void()> /*onCompleted*/, bool /*targetIsUI*/) {
    // PENDING(CollectionAnimationPresenter): GetObject().Child("ExpAnimator/CollectionAnimation").Require<CollectionAnimationPresenter>().Play(itemKey, target, type, count, std::move(onCompleted), targetIsUI);
}

Timer PlayerPresenter::PlayCostAnimation(Vec3 /*target*/) {
    // PENDING(CostAnimatorPresenter): costAnimatorPresenter->GetObject().SetActive(true); return costAnimatorPresenter->StartPlay(target);
    return {};
}

} // namespace TWGame
