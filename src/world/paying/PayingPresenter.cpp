#include "world/paying/PayingPresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/helpers/TwHelper.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Collider.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/PlayerPresenter.h"
#include "world/paying/PaidPad.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace TWGame {

namespace {

constexpr char kPayingSound[] = "SpendMoney";
// A corner of the pad on the camera's side: in the middle, the avatar would hide the coins.
constexpr Vec3 kCoinLanding{1.5f, 0, -1.3f};
// Faster than this across the ground, the avatar walks; slower, it stands, also when it presses against a fence.
constexpr float kWalking = 2;

std::int64_t CurrentCoin() {
    return Park().coinManage->CurrentCoin();
}

} // namespace

void PayingPresenter::OnDisable() {
    touched_.clear();
    cameUnder_.clear();
    stood_.reset();
    beforeStep_.reset();
    stepped_ = false;
    walkedUnder_ = false;
    holding_ = nullptr;
    walks_ = false;
    while (!boards_.empty())
        LeaveBoard(std::string(boards_.begin()->first));
}

void PayingPresenter::FixedUpdate() {
    stepped_ = true;
    const Vec3 step = beforeStep_ ? GetObject().Position() - *beforeStep_ : Vec3(0);
    walks_ = glm::length(Vec2(step.x, step.z)) > kWalking * Time::kFixedDelta;
    if (walks_)
        holding_ = nullptr;
    // A board that came under the avatar is stepped on as the player walks the avatar and it stands again, on the
    // board or off it; it leaves by stepping off as before. One that she stays on takes coins after a while.
    if (!cameUnder_.empty()) {
        if (walks_) {
            walkedUnder_ = true;
        } else if (std::exchange(walkedUnder_, false)) {
            for (const Unstepped& board : std::exchange(cameUnder_, {}))
                Settle(board);
        } else {
            StandOnUnstepped();
        }
    }
    beforeStep_ = GetObject().Position();
}

void PayingPresenter::LateUpdate() {
    // Only after physics steps, so that the avatar put down elsewhere between two of them is seen to arrive.
    if (std::exchange(stepped_, false))
        stood_ = GetObject().Position();
}

bool PayingPresenter::StoodIn(const Collider& volume) const {
    const auto* box = std::get_if<BoxShape>(&volume.Shape());
    const Collider* body = GetObject().Get<Collider>();
    const auto* capsule = body ? std::get_if<CapsuleShape>(&body->Shape()) : nullptr;
    // Before its first frame it has stood nowhere: what it finds itself in as it comes into the park came to it.
    if (!stood_)
        return true;
    if (!box || !capsule)
        return false;
    // The capsule's spine, from the middle of its lower cap to that of its upper one, where it stood.
    const Vec3 middle = *stood_ + body->Center();
    const float half = std::max(capsule->height / 2 - capsule->radius, 0.0f);
    const Mat4& toWorld = volume.GetObject().WorldMatrix();
    const Mat4 toVolume = glm::inverse(toWorld);
    constexpr int kSpinePoints = 5;
    for (int i = 0; i < kSpinePoints; ++i) {
        const Vec3 point = middle + kUp * (half * (2.0f * static_cast<float>(i) / (kSpinePoints - 1) - 1));
        const Vec3 local = Vec3(toVolume * Vec4(point, 1)) - volume.Center();
        const Vec3 nearest = glm::clamp(local, -box->size / 2.0f, box->size / 2.0f) + volume.Center();
        if (glm::length(Vec3(toWorld * Vec4(nearest, 1)) - point) < capsule->radius)
            return true;
    }
    return false;
}

bool PayingPresenter::CameUnder(const Collider& volume) const {
    return std::ranges::any_of(cameUnder_, [&volume](const Unstepped& board) { return board.volume.Get() == &volume; });
}

bool PayingPresenter::IsParkInSight() {
    // Whatever covers the park, the level-up that the stage before brought, a tip or the map, hides the board from
    // her: the count starts again once it has gone. What holds her touches, as the map does, is over the park too.
    return Dialogs().Shown().empty() && Park().characterManager->IsTouchActive();
}

int PayingPresenter::SettleSteps() {
    return static_cast<int>(kSettleSeconds / Time::kFixedDelta + 0.5f);
}

void PayingPresenter::StandOnUnstepped() {
    const bool covered = !IsParkInSight();
    std::vector<Unstepped> settled;
    std::erase_if(cameUnder_, [&](Unstepped& board) {
        board.stoodSteps = covered ? 0 : board.stoodSteps + 1;
        if (board.stoodSteps < SettleSteps())
            return false;
        settled.push_back(board);
        return true;
    });
    for (const Unstepped& board : settled)
        Settle(board);
}

void PayingPresenter::Settle(const Unstepped& board) {
    // A neighbour of a board paid off was entered as any other, and made its offer then.
    if (board.wasEntered || !board.volume)
        return;
    if (CurrentCoin() == 0 && OffersCoinsOnEntry(*board.volume))
        Park().buffManager->TryShowGainTriggerExtraCoinDialog();
}

bool PayingPresenter::Contends(const Collider& volume) const {
    const bool touched =
        std::ranges::any_of(touched_, [&volume](const Ref<Collider>& other) { return other.Get() == &volume; });
    return touched && volume.GetObject().IsActive() && !CameUnder(volume) && TakesCoins(volume);
}

bool PayingPresenter::MayPay(const Collider& volume) const {
    if (CameUnder(volume))
        return false;
    if (holding_.Get() == &volume)
        return true;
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
        if (const Collider* held = payer->holding_.Get(); held && held != &volume && payer->Contends(*held))
            return false;
        for (const Ref<Collider>& other : payer->touched_) {
            const Collider* rival = other.Get();
            if (rival && rival != &volume && payer->Contends(*rival) && distance(*rival) < own)
                return false;
        }
    }
    return true;
}

bool PayingPresenter::PassesBy(const Collider& volume) const {
    const auto* pad = volume.GetObject().Get<PaidPad>();
    const Collider* body = GetObject().Get<Collider>();
    const auto* capsule = body ? std::get_if<CapsuleShape>(&body->Shape()) : nullptr;
    if (!pad || !capsule || !beforeStep_)
        return false;
    // How far it came in this step: one held against a fence by the pad stands, however the player steers.
    const Vec3 step = GetObject().Position() - *beforeStep_;
    if (glm::length(Vec2(step.x, step.z)) <= kWalking * Time::kFixedDelta)
        return false;
    const Object& middle = *volume.GetObject().Parent();
    const Vec3 feet = glm::inverse(middle.WorldMatrix()) * Vec4(GetObject().Position(), 1);
    const Vec2 beyond = glm::max(glm::abs(Vec2(feet.x, feet.z)) - pad->halfWidth, Vec2(0));
    return glm::length(beyond) >= capsule->radius;
}

void PayingPresenter::Touch(Collider& volume) {
    if (std::ranges::find(touched_, &volume) == touched_.end())
        touched_.emplace_back(volume);
    // A volume that vanished, as a board does once it is paid off, is left without a word: judged anew on each entry.
    std::erase_if(cameUnder_,
                  [&volume](const Unstepped& board) { return !board.volume || board.volume.Get() == &volume; });
    if (StoodIn(volume)) {
        cameUnder_.push_back({.volume = volume});
        walkedUnder_ = false;
    }
}

void PayingPresenter::Untouch(const Collider& volume) {
    const auto isGone = [&volume](const Ref<Collider>& other) { return !other || other.Get() == &volume; };
    std::erase_if(touched_, isGone);
    std::erase_if(cameUnder_, [&isGone](const Unstepped& board) { return isGone(board.volume); });
}

void PayingPresenter::PauseBoard(const std::string& id) {
    if (const auto board = boards_.find(id); board != boards_.end())
        EndStretch(board->second);
}

bool PayingPresenter::NoteEntered(const std::string& id) {
    if (!boards_.try_emplace(id).second)
        return false;
    Park().buffManager->GainTriggerEntered();
    return true;
}

void PayingPresenter::EnterBoard(const std::string& id, const Collider& volume) {
    // One that came under her makes its offer once she has stepped on it or stood on it a while, in sight of it.
    if (NoteEntered(id) && !CameUnder(volume) && CurrentCoin() == 0 && OffersCoinsOnEntry(volume))
        Park().buffManager->TryShowGainTriggerExtraCoinDialog();
}

std::int64_t PayingPresenter::NextPayment(const std::string& id, Collider& volume, std::int64_t remaining,
                                          std::int64_t price) {
    NoteEntered(id);
    Stretch& stretch = boards_.at(id);
    if (CurrentCoin() <= 0) {
        EndStretch(stretch);
        return 0;
    }
    const std::int64_t now = Service<WallClock>().NowMs();
    if (!stretch.startMs)
        stretch.startMs = now;
    holding_ = volume;
    holdingID_ = id;
    if (!stretch.costAnimation.IsRunning())
        stretch.costAnimation =
            Park().PlayerPresenter().PlayCostAnimation(volume.GetObject().Parent()->Position() + kCoinLanding);
    SEPlayer::Instance().PlayContinuesSound(kPayingSound);
    return std::min(TwHelper::OnceConsumeCoin(remaining, price, now - *stretch.startMs), CurrentCoin());
}

void PayingPresenter::LeaveBoard(const std::string& id) {
    if (holdingID_ == id)
        holding_ = nullptr;
    auto board = boards_.extract(id);
    if (!board)
        return;
    EndStretch(board.mapped());
    Park().buffManager->GainTriggerExited();
    Park().buffManager->TryDestroyGainTriggerExtraCoinDialog();
}

void PayingPresenter::PaidOff(const std::string& id, const Collider& volume) {
    LeaveBoard(id);
    // The avatar stood to pay this board, not the next: the next one takes her coins once she steps on, or once she
    // has stood a second in sight of its price. One that walks on is on its way to wherever it goes.
    if (walks_)
        return;
    for (const auto& component : GetObject().Components()) {
        auto* payer = dynamic_cast<PayingPresenter*>(component.get());
        if (!payer)
            continue;
        for (const Ref<Collider>& other : std::vector(payer->touched_)) {
            if (other && other.Get() != &volume)
                payer->WaitAsIfCameUnder(other);
        }
    }
}

void PayingPresenter::WaitAsIfCameUnder(const Ref<Collider>& volume) {
    std::erase_if(cameUnder_, [&volume](const Unstepped& board) { return board.volume == volume; });
    cameUnder_.push_back({.volume = volume, .wasEntered = true});
    walkedUnder_ = false;
}

void PayingPresenter::CoastBoard(const std::string& id) {
    const auto board = boards_.find(id);
    if (board == boards_.end())
        return;
    board->second.costAnimation.Cancel();
    SEPlayer::Instance().TryStopContinuesSound(kPayingSound);
}

void PayingPresenter::EndStretch(Stretch& stretch) {
    if (!stretch.startMs)
        return;
    stretch.startMs.reset();
    stretch.costAnimation.Cancel();
    SEPlayer::Instance().TryStopContinuesSound(kPayingSound);
}

} // namespace TWGame
