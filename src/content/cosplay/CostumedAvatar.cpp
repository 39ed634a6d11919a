/*
 * Builds the avatar in costume: a controller with two suits, touch control, a trail of confetti
 * and a flat marking of a pale disc with a ring of stars. Both suits start hidden and the
 * controller receives their animators, to show one of them. The marking moves by itself through
 * Circling, which owns the scale and rotation of its object and leaves those of the parent "Range"
 * alone.
 */
#include "content/cosplay/CostumedAvatar.h"

#include "app/Layers.h"
#include "content/avatar/Avatar.h"
#include "content/kit/Models.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "visitors/cosplay/CosplayCharacterController.h"
#include "world/joystick/TouchController.h"

#include <cmath>
#include <vector>

namespace Content {

using namespace Engine;
using namespace Palette;
using namespace TWGame;

namespace {

constexpr float kRangeRadius = 1.5f;
constexpr int kRangeSides = 48;
constexpr int kStars = 14;
constexpr float kRangeTurnSpeed = 14; // degrees a second
constexpr float kRangeOpenSeconds = 0.5f;
constexpr float kSuitScale = 1.2f; // stands out of the crowd that gathers

/// Opens out from the avatar's feet, and then circles at its own pace whichever way the avatar faces.
class Circling : public Component {
    // Starts at a tenth of full size; OutBack carries it a little past 1 before it settles there.
    void Start() override {
        GetObject().SetLocalScale(0.1f);
        Tweens::Scale(GetObject(), 1.0f, kRangeOpenSeconds).Eased(Ease::OutBack);
    }
    // Runs after the frame's updates and sets the rotation outright, so a turn of the avatar made
    // in them does not carry the ring along. At 14 degrees a second, a full circle takes about 26
    // seconds.
    void LateUpdate() override {
        yaw_ += kRangeTurnSpeed * Time::Delta();
        GetObject().SetRotation(glm::angleAxis(glm::radians(yaw_), kUp));
    }

    float yaw_ = 0;
};

// Zero turns lies on +z and a quarter turn on +x.
Vec3 OnCircle(float radius, float turns) {
    const float angle = glm::radians(360 * turns);
    return radius * Vec3(std::sin(angle), 0, std::cos(angle));
}

Model Spotlight() {
    Model model;
    model.Disc(kRangeRadius, Pink, kRangeSides);
    return model;
}

Model RingOfStars() {
    constexpr float kInner = kRangeRadius - 0.06f;
    constexpr float kSide = 1.0f / kRangeSides;
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart, alternate between radius 0.14 and 0.065, which gives five
    // points.
    for (int corner = 0; corner < 10; ++corner) {
        const Vec3 point = OnCircle(corner % 2 == 0 ? 0.14f : 0.065f, static_cast<float>(corner) / 10);
        star.emplace_back(point.x, point.z);
    }
    Model model;
    // One piece of the band, 7.5 degrees wide, repeated 48 times to close the circle. The corners
    // run round its edge, inner, outer, outer, inner; another order would cross the face over
    // itself. The small lift keeps it out of the plane of anything flat at height 0.
    model.Face({OnCircle(kInner, 0), OnCircle(kRangeRadius, 0), OnCircle(kRangeRadius, kSide), OnCircle(kInner, kSide)},
             Rose)
        .At(0, 0.002f, 0)
        .Around(kRangeSides);
    // Stars are centred on the band at 1.47, so their tips reach 1.61, beyond the radius of 1.5
    // that the disc and the band mark.
    model.Slab(star, 0.008f, Yellow).At(0, 0, (kInner + kRangeRadius) / 2).Around(kStars);
    return model;
}

// The name serves both as the child's name and as the model's key, so each recipe needs its own.
void AddMarking(Object& parent, const std::string& name, const ModelRecipe& recipe, float opacity) {
    MeshRenderer& renderer = AttachModel(parent.AddChild(name), "Cosplay/" + name, recipe);
    // Only an opacity below 1 makes the material translucent: the spotlight at 0.2 is blended, the
    // stars at 1 stay opaque.
    renderer.materials = {
        MakeMaterial({.shading = Shading::Unlit, .tint = {1, 1, 1, opacity}, .translucent = opacity < 1})};
    renderer.castsShadow = false;
}

// The two rates add up: standing still gives 10 pieces a second, and walking 4 units a second
// gives 10 + 4 × 2.5 = 20.
ParticleSettings ConfettiTrail() {
    return {.rate = 10,
        .rateOverDistance = 2.5f,
        .loops = true,
        .playsWhenEnabled = true,
        .lifetime = {0.8f, 1.3f},
        .speed = {4, 7},
        .size = {0.6f, 0.9f},
        .spin = {-360, 360},
        .spread = 55,
        .gravity = {0, -9, 0},
        .drag = 0.6f,
        .shape = ParticleShape::Confetti,
        .colors = {Rose, Yellow, Sky, Lime, White}};
}

Animator& AddSuit(Object& root, const char* model) {
    Object& suit = Instantiate(model, &root).SetActive(false).SetLocalScale(kSuitScale);
    StandOverMarks(suit);
    // Lowered by the standing height, because the root is that far above the feet.
    return suit.SetLocalPosition(-kUp * BaseCharacterController::kStandingHeight).Require<Animator>();
}

} // namespace

void BuildCostumedAvatar(Object& root) {
    auto& controller = root.Add<CosplayCharacterController>();
    // Gives the costume the avatar's own pace, so changing clothes does not change how fast she
    // walks.
    SetAvatarPace(controller);
    controller.normalBody = AddSuit(root, kCostumeModel);
    controller.rewardedBody = AddSuit(root, kSeniorCostumeModel);
    // Drawn as her own figure is, so that a close-up of what she finds keeps her in the picture in costume too.
    for (Ref<Animator> suit : {controller.normalBody, controller.rewardedBody})
        suit->GetObject().SetLayerRecursively(Layers::kAvatarFigure);
    root.Add<TouchController>();
    root.AddChild("Confetti", kUp * 4.0f).Add<ParticleEffect>(ConfettiTrail());

    Object& marking = root.AddChild("Range").AddChild("Marking");
    marking.Add<Circling>();
    AddMarking(marking, "Spotlight", Spotlight, 0.2f);
    AddMarking(marking, "Stars", RingOfStars, 1);
}

} // namespace Content
