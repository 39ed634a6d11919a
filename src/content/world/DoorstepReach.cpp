#include "content/world/DoorstepReach.h"

#include "app/Tags.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "world/paying/PayingPresenter.h"

#include <algorithm>
#include <utility>

namespace Content {

using namespace Engine;

namespace {

constexpr float kAvatarWidth = 1.4f;
// Faster than this across the ground, the avatar walks; slower, it stands.
constexpr float kWalking = 2;
// While the volume lets the avatar by, it folds away this far beneath the doorstep, where nothing meets it.
constexpr Vec3 kFoldedAway{0, -100, 0};

/// The box, square to the world, that a shape fills on the floor.
Rect FloorOf(const Object& object, const ColliderShape& shape, Vec3 center) {
    Vec3 size(0);
    if (const auto* box = std::get_if<BoxShape>(&shape))
        size = box->size;
    else if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        size = {2 * capsule->radius, capsule->height, 2 * capsule->radius};
    const Quat turn = object.Rotation();
    const Vec3 filled =
        glm::abs(turn * kRight) * size.x + glm::abs(turn * kUp) * size.y + glm::abs(turn * kForward) * size.z;
    const Vec3 middle = object.ToWorld(center);
    return Rect::FromCenter({middle.x, middle.z}, {filled.x, filled.z});
}

/// Where a pad takes coins: what is drawn of it, and as far south as the top of the avatar's hat is drawn north of its
/// feet.
Rect PayingFloor(const Object& pad) {
    const Vec3 middle = pad.Position() - kForward * (kHatReach / 2.0f);
    return Rect::FromCenter({middle.x, middle.z}, {kPadWidth, kPadWidth + kHatReach});
}

} // namespace

bool DoorstepReach::IsAvatarAt(Vec3 place) {
    return std::ranges::any_of(Service<World>().FindAll<DoorstepReach>(), [place](const DoorstepReach* reach) {
        const Rect drawn = FloorOf(reach->GetObject(), reach->drawn_.shape, reach->drawn_.center);
        return reach->holdsAvatar_ && drawn.Contains({place.x, place.z});
    });
}

// As it comes up, the avatar may already stand in it, as she does in a nest just bought from the rim of its board.
void DoorstepReach::OnEnable() {
    isUp_ = GetObject().Require<Collider>().IsEnabled();
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    cameRoundAvatar_ = isUp_ && avatar && IsNear(avatar->Position());
    if (cameRoundAvatar_) {
        stoodAt_ = avatar->Position();
        stoodSteps_ = 0;
        Reshape();
    }
}

void DoorstepReach::Start() {
    reaches_ = MayReach();
    Reshape();
}

void DoorstepReach::FixedUpdate() {
    LetBeWhereItCameUp();
    if (intoThePen_)
        LetByOnTheWayOut();
    // One that holds on to the avatar keeps its reach until the avatar has left, whatever comes on offer meanwhile.
    const bool reaches = holdsOn_ && holdsAvatar_ ? reaches_ : MayReach();
    if (reaches != reaches_) {
        reaches_ = reaches;
        Reshape();
    }
}

void DoorstepReach::Reshape() {
    Collider& volume = GetObject().Require<Collider>();
    const Form& form = reaches_ ? reaching_ : drawn_;
    if (IsFolded())
        volume.Reshape(BoxShape{Vec3(0)}, kFoldedAway);
    else
        volume.Reshape(form.shape, form.center);
}

void DoorstepReach::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() == TWGame::TWConstant::PLAYER_TAG)
        holdsAvatar_ = true;
}

void DoorstepReach::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() == TWGame::TWConstant::PLAYER_TAG)
        holdsAvatar_ = false;
}

void DoorstepReach::LetByOnTheWayOut() {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar)
        return;
    const Vec3 feet = avatar->Position();
    const Vec3 step = avatarWas_ ? feet - *avatarWas_ : Vec3(0);
    const bool walks = glm::length(Vec2(step.x, step.z)) > kWalking * Time::kFixedDelta;
    avatarWas_ = feet;
    const bool near = IsNear(feet);
    // Turned as the pen is, not as the doorstep is: it lies the same way into the pen however the doorstep is turned.
    const Vec3 inward = pen_ ? pen_->Rotation() * *intoThePen_ : *intoThePen_;
    const Vec3 fromDoorstep = feet - GetObject().Position();
    const bool within = glm::dot(Vec2(fromDoorstep.x, fromDoorstep.z), Vec2(inward.x, inward.z)) > 0;
    const bool wasFolded = IsFolded();
    if (!holdsAvatar_ && !near)
        lettingBy_ = within;
    else if (lettingBy_ && !walks)
        lettingBy_ = false;
    if (IsFolded() != wasFolded)
        Reshape();
}

// Before the physics step that would find the avatar in a volume just switched on round her, as a nest's is when the
// plan of it that showed while she paid becomes the nest.
void DoorstepReach::LetBeWhereItCameUp() {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    const bool isUp = GetObject().Require<Collider>().IsEnabled();
    const bool wasUp = std::exchange(isUp_, isUp);
    const bool wasLettingBe = cameRoundAvatar_;
    const std::optional<Vec3> feet = avatar ? std::optional(avatar->Position()) : std::nullopt;
    const bool walks = feet && feetWere_ &&
                       glm::length(Vec2((*feet - *feetWere_).x, (*feet - *feetWere_).z)) > kWalking * Time::kFixedDelta;
    feetWere_ = feet;
    if (!feet || !IsNear(*feet)) {
        cameRoundAvatar_ = false;
    } else if (isUp && !wasUp) {
        cameRoundAvatar_ = true;
        stoodAt_ = *feet;
        stoodSteps_ = 0;
    } else if (cameRoundAvatar_ && !walks && glm::distance(*feet, stoodAt_) > kAvatarWidth) {
        cameRoundAvatar_ = false; // she walked on over it, and stopped there
    } else if (cameRoundAvatar_) {
        // One who stays where it came up, rather than walk on, means to use it: it takes her once she has stood there a
        // while in sight of it. A dialog over the park, as the level-up that paying for it may bring, or anything that
        // holds her touches, starts the count again once it has gone.
        stoodSteps_ = walks || !TWGame::PayingPresenter::IsParkInSight() ? 0 : stoodSteps_ + 1;
        if (stoodSteps_ >= TWGame::PayingPresenter::SettleSteps())
            cameRoundAvatar_ = false;
    }
    if (cameRoundAvatar_ != wasLettingBe)
        Reshape();
}

bool DoorstepReach::IsNear(Vec3 feet) const {
    const Rect reach = FloorOf(GetObject(), reaching_.shape, reaching_.center).Expanded(kAvatarWidth / 2);
    return reach.Contains({feet.x, feet.z});
}

bool DoorstepReach::MayReach() const {
    const Rect floor = FloorOf(GetObject(), reaching_.shape, reaching_.center).Expanded(kAvatarWidth);
    return std::ranges::none_of(PadOnOffer::Shown(), [&](const Ref<const PadOnOffer>& pad) {
        return !floor.Intersection(PayingFloor(pad->GetObject())).IsEmpty();
    });
}

} // namespace Content
