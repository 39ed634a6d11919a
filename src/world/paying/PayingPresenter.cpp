#include "world/paying/PayingPresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/helpers/TwHelper.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Collider.h"
#include "visitors/avatar/PlayerPresenter.h"

#include <algorithm>

namespace TWGame {

namespace {

constexpr char kPayingSound[] = "SpendMoney";
// A corner of the pad on the camera's side: in the middle, the avatar would hide the coins.
constexpr Vec3 kCoinLanding{1.5f, 0, -1.3f};

std::int64_t CurrentCoin() {
    return Park().coinManage->CurrentCoin();
}

} // namespace

void PayingPresenter::OnDisable() {
    touched_.clear();
    while (!boards_.empty())
        LeaveBoard(std::string(boards_.begin()->first));
}

bool PayingPresenter::IsNearest(const Collider& volume) const {
    const Vec3 feet = GetObject().Position();
    const auto distance = [&feet](const Collider& other) {
        const Vec3 pad = other.GetObject().Parent()->Position();
        return glm::length(Vec2(pad.x - feet.x, pad.z - feet.z));
    };
    const float own = distance(volume);
    for (const auto& component : GetObject().Components()) {
        const auto* payer = dynamic_cast<const PayingPresenter*>(component.get());
        if (!payer)
            continue;
        for (const Ref<Collider>& other : payer->touched_) {
            const Collider* rival = other.Get();
            if (rival && rival != &volume && rival->GetObject().IsActive() && payer->TakesCoins(*rival) &&
                distance(*rival) < own)
                return false;
        }
    }
    return true;
}

void PayingPresenter::Touch(Collider& volume) {
    if (std::ranges::find(touched_, &volume) == touched_.end())
        touched_.emplace_back(volume);
}

void PayingPresenter::Untouch(const Collider& volume) {
    std::erase_if(touched_, [&volume](const Ref<Collider>& other) { return !other || other.Get() == &volume; });
}

void PayingPresenter::PauseBoard(const std::string& id) {
    if (const auto board = boards_.find(id); board != boards_.end())
        EndStretch(board->second);
}

void PayingPresenter::EnterBoard(const std::string& id, bool takesCoins) {
    if (!boards_.try_emplace(id).second)
        return;
    Park().buffManager->GainTriggerEntered();
    if (takesCoins && CurrentCoin() == 0)
        Park().buffManager->TryShowGainTriggerExtraCoinDialog();
}

std::int64_t PayingPresenter::NextPayment(const std::string& id, const Object& volume, std::int64_t remaining,
                                          std::int64_t price) {
    EnterBoard(id, false);
    Stretch& stretch = boards_.at(id);
    if (CurrentCoin() <= 0) {
        EndStretch(stretch);
        return 0;
    }
    const std::int64_t now = Service<WallClock>().NowMs();
    if (!stretch.startMs) {
        stretch.startMs = now;
        stretch.costAnimation = Park().PlayerPresenter().PlayCostAnimation(volume.Parent()->Position() + kCoinLanding);
    }
    SEPlayer::Instance().PlayContinuesSound(kPayingSound);
    return std::min(TwHelper::OnceConsumeCoin(remaining, price, now - *stretch.startMs), CurrentCoin());
}

void PayingPresenter::LeaveBoard(const std::string& id) {
    auto board = boards_.extract(id);
    if (!board)
        return;
    EndStretch(board.mapped());
    Park().buffManager->GainTriggerExited();
    Park().buffManager->TryDestroyGainTriggerExtraCoinDialog();
}

void PayingPresenter::EndStretch(Stretch& stretch) {
    if (!stretch.startMs)
        return;
    stretch.startMs.reset();
    stretch.costAnimation.Cancel();
    SEPlayer::Instance().TryStopContinuesSound(kPayingSound);
}

} // namespace TWGame
