/*
 * Looks up the template and the HUD counter for the goods and hands the flight to the avatar's
 * presenter. The two functions differ only in whether a starting point is passed along.
 */
#include "economy/collection/FlyGoods.h"

#include "app/GameCenter.h"
#include "economy/collection/CollectionInfoManager.h"
#include "visitors/avatar/PlayerPresenter.h"

namespace TWGame {

void FlyGoods(CollectionType type, std::int64_t count, std::function<void()> onCompleted) {
    CollectionInfoManager& info = CollectionInfoManager::Instance();
    // Without a counter nothing flies and `onCompleted` is dropped uncalled, so nothing that must
    // happen may hang on it.
    if (Object* target = info.TargetFor(type))
        Park().PlayerPresenter().PlayCollectionAnimation(info.TemplateFor(type), target, type, count,
                                                         std::move(onCompleted));
}

void FlyGoodsFrom(Vec3 from, CollectionType type, std::int64_t count, std::function<void()> onCompleted) {
    CollectionInfoManager& info = CollectionInfoManager::Instance();
    if (Object* target = info.TargetFor(type))
        Park().PlayerPresenter().PlayCollectionAnimationFrom(from, info.TemplateFor(type), target, type, count,
                                                             std::move(onCompleted));
}

} // namespace TWGame
