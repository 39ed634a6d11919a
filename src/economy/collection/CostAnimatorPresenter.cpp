/*
 * Pays in coins that arc through the air: a repeating timer counts ticks and throws a coin on
 * those that ThrowsAtTick picks. Each coin runs its own tween sequence and afterwards joins a
 * queue of idle coins, from which the next throws are served before a new one is made.
 */
#include "economy/collection/CostAnimatorPresenter.h"

#include "economy/collection/CollectionInfoManager.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"

namespace TWGame {
namespace {

constexpr double kTickSeconds = 0.01;
constexpr std::size_t kMostIdleCoins = 22;
constexpr float kRiseSeconds = 0.2f;
constexpr float kFallSeconds = 0.4f;

} // namespace

// Ticks 0, 10 and 20 throw, then 21, 28, 35, 42 and 49, and from 51 on every third.
bool CostAnimatorPresenter::ThrowsAtTick(int tick) {
    if (tick <= 20)
        return tick % 10 == 0;
    return tick % (tick <= 50 ? 7 : 3) == 0;
}

Timer CostAnimatorPresenter::StartPlay(Vec3 target) {
    // The count sits behind a pointer because the lambda is not mutable. Each call starts its own
    // at 0, so the rhythm begins slowly again.
    return Every(*this, 0, kTickSeconds, [this, target, tick = std::make_shared<int>(0)] {
        if (ThrowsAtTick((*tick)++))
            Throw(target);
    });
}

void CostAnimatorPresenter::Throw(Vec3 target) {
    Object& coin = TakeCoin();
    Random& random = random_.Get();
    // The position is zeroed while the coin is still a child of this object, so this has to come
    // before the detaching.
    coin.SetLocalEuler({90, random.Range(0, 90), random.Range(0, 180)}).SetLocalPosition({});
    coin.SetParent(nullptr).SetLocalScale(0).SetActive(true);

    const Vec3 start = coin.Position();
    // The peak lies half the drop above the start: from height 2 down to 0 it is 3.
    const float topY = start.y + (start.y - target.y) * 0.5f;
    constexpr float kSeconds = kRiseSeconds + kFallSeconds;
    // Height takes two tweens in a row, 0.2 and 0.4 seconds, while x, z and the spin are inserted
    // at 0 and run evenly through all 0.6.
    Sequence(coin)
        .Append(Tweens::MoveY(coin, topY, kRiseSeconds).Eased(Ease::OutCubic))
        .Join(Tweens::Scale(coin, 1, kRiseSeconds).Eased(Ease::OutCubic))
        .Append(Tweens::MoveY(coin, target.y, kFallSeconds).Eased(Ease::InCubic))
        .Insert(0, Tweens::MoveX(coin, target.x, kSeconds).Eased(Ease::Linear))
        .Insert(0, Tweens::MoveZ(coin, target.z, kSeconds).Eased(Ease::Linear))
        .Insert(0, Tweens::Spin(coin, {0, 0, 180}, kSeconds).Eased(Ease::Linear))
        .OnComplete([self = Ref(*this), &coin] { self ? self->PutBack(coin) : coin.Destroy(); });
}

Object& CostAnimatorPresenter::TakeCoin() {
    if (coins_.empty())
        return Instantiate(CollectionInfoManager::coinTemplate, &GetObject());
    Object& coin = *coins_.front();
    coins_.pop_front();
    return coin;
}

void CostAnimatorPresenter::PutBack(Object& coin) {
    if (coins_.size() >= kMostIdleCoins) {
        coin.Destroy();
        return;
    }
    coins_.emplace_back(coin.SetActive(false).SetParent(&GetObject()));
}

} // namespace TWGame
