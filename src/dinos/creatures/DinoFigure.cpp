#include "dinos/creatures/DinoFigure.h"

#include "app/Tags.h"
#include "dinos/creatures/DinoAgent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

using Category = DinoMetadataModel::Category;

constexpr Vec2 kBulk{0.8f, 0.72f};    // of its width and its length: the tail is not in the way
constexpr float kLeastBulkHeight = 4; // too high for the avatar to climb
constexpr float kTouchingGap = 0.9f;  // to the middle of the avatar
constexpr float kSecondsToSqueezePast = 1;
constexpr float kHeadroom = 0.4f;
constexpr float kLengthForEffects = 5; // at which the effects have their own size

constexpr float kSlowestStride = 0.35f;
constexpr float kStridePerTurn = 0.006f; // stepping round on the spot, for each degree a second

constexpr float kRestingLift = 0.12f; // of its span, which keeps the wing tips off the ground
constexpr float kFlightLift = 0.2f;
constexpr float kFlightLiftPerSpan = 0.22f; // so the small ones pass under the large
constexpr float kLiftEasing = 1.8f;         // a second
constexpr float kFlyerBank = 0.28f;         // degrees for each degree a second of turn
constexpr float kSwimmerBank = 0.1f;
constexpr float kBankEasing = 5;

const char* CravingIcon(Category category) {
    if (category == Category::herbivore)
        return "leaf";
    return category == Category::carnivore ? "bone" : "mood_sad";
}

float Eased(float value, float target, float rate) {
    return Lerp(value, target, rate * Time::Delta());
}

} // namespace

void DinoFigure::Wear(Object& model, const DinoMetadataModel& species) {
    model_ = model;
    animator_ = model.GetInChildren<Animator>();
    const Vec3 size = Ref(model.GetInChildren<MeshRenderer>())->LocalBounds().Size();
    agent->length = std::max(size.x, size.z);
    agent->FitIntoPen();
    agent->glides = !species.IsTerrestrial();
    if (species.category == Category::fly) {
        flightLift_ = kFlightLift + kFlightLiftPerSpan * agent->length;
        lift_ = kRestingLift * agent->length;
    }

    const float effectScale = std::sqrt(agent->length / kLengthForEffects);
    const Vec3 head = GetObject().ToLocal(Ref(model.FindDescendant("Head"))->Position());
    face->SetLocalPosition(head).SetLocalScale(effectScale);
    overhead->SetLocalPosition({0, size.y + lift_ + kHeadroom, head.z / 2});
    craving->SetSprite(IconSprite(CravingIcon(species.category)));
    dust->GetObject().SetLocalScale(effectScale);
    wake->GetObject().SetLocalScale(effectScale).SetActive(species.category == Category::aquatic);
    AddBulk(size, species);
}

// The avatar's gaze runs along the ground, so a flyer's bulk reaches down to there too, but does not bar the way.
void DinoFigure::AddBulk(Vec3 size, const DinoMetadataModel& species) {
    const Vec3 bulk(size.x * kBulk.x, std::max(size.y, kLeastBulkHeight), size.z * kBulk.y);
    halfBulk_ = bulk / 2.0f;
    yieldingBulk_ = GetObject().Add<Collider>(BoxShape{bulk}, kUp * halfBulk_.y, Collider::Kind::Trigger);
    if (species.category == Category::fly)
        return;
    solidBulk_ = GetObject().Add<Collider>(BoxShape{bulk}, kUp * halfBulk_.y);
    yieldingBulk_->SetEnabled(false);
}

// Moping animals stand still for hours, and a few of them can wall a price board off or the avatar in.
void DinoFigure::LetAvatarSqueezePast() {
    const Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG);
    if (!solidBulk_ || !avatar)
        return;
    const Vec3 gap = glm::abs(GetObject().ToLocal(avatar->Position())) - halfBulk_;
    leanedSeconds_ = std::max(gap.x, gap.z) < kTouchingGap ? leanedSeconds_ + Time::Delta() : 0;
    const bool yields = leanedSeconds_ > kSecondsToSqueezePast;
    solidBulk_->SetEnabled(!yields);
    yieldingBulk_->SetEnabled(yields);
}

bool DinoFigure::Holds(Vec3 point) const {
    const Vec3 local = GetObject().ToLocal(point) - kUp * halfBulk_.y;
    return glm::all(glm::lessThanEqual(glm::abs(local), halfBulk_));
}

void DinoFigure::Update() {
    if (!animator_)
        return;
    LetAvatarSqueezePast();
    agent->held = !animator_->StateLoops();
    if (agent->glides)
        Glide();
    else
        Stride();
}

// The strides are timed to the agent's full speed.
void DinoFigure::Stride() {
    const bool isRunning = animator_->IsInState("Run");
    animator_->speed = 1;
    if ((isRunning || animator_->IsInState("Walk")) && agent->speed > 0) {
        const float stepping = std::max(kSlowestStride, std::abs(agent->CurrentTurn()) * kStridePerTurn);
        animator_->speed = std::max(agent->CurrentSpeed() / agent->speed, stepping);
    }
    if (isRunning)
        dust->Play();
    else
        dust->Stop();
}

void DinoFigure::Glide() {
    const bool flies = flightLift_ > 0;
    if (flies)
        lift_ = Eased(lift_, animator_->IsInState("Fly") ? flightLift_ : kRestingLift * agent->length, kLiftEasing);
    bank_ = Eased(bank_, -agent->CurrentTurn() * (flies ? kFlyerBank : kSwimmerBank), kBankEasing);
    model_->SetLocalPosition(kUp * lift_).SetLocalEuler({0, 0, bank_});
}

} // namespace TWGame
