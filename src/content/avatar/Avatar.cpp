#include "content/avatar/Avatar.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/helpers/CameraHelper.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/UnderDialogs.h"
#include "content/guide/GoalInFrame.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/scene/KeepInSight.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "visitors/avatar/NormalCharacterController.h"
#include "visitors/avatar/PlayerPresenter.h"
#include "world/joystick/TouchController.h"

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr Vec3 kStart{0, 3, -1};
constexpr float kFacingTheCamera = 180;
constexpr CapsuleShape kBody{.radius = kAvatarRadius, .height = 3};
constexpr float kSpeedMultiplier = 1.8f; // crosses a tile in two seconds
constexpr float kCarDepth = 0.85f;       // from the rider's object down to the ground
// The camera must always see the avatar, from just above its feet to the tip of its hat.
constexpr float kFeet = 0.3f;
constexpr float kHatTip = 4;

ParticleSettings DiggingDust() {
    return {.burst = 10,
            .lifetime = {0.4f, 0.7f},
            .speed = {4, 7},
            .size = {0.3f, 0.7f},
            .spread = 35,
            .gravity = {0, -18, 0},
            .colors = {Palette::Earth, Palette::Clay, Palette::SandDark}};
}

ParticleSettings Crumbs() {
    return {.loops = true,
            .playsWhenEnabled = true,
            .lifetime = {0.4f, 0.7f},
            .speed = {1.5f, 3},
            .size = {0.25f, 0.45f},
            .spin = {-300, 300},
            .spread = 60,
            .gravity = {0, -10, 0},
            .shape = ParticleShape::Confetti,
            .colors = {Palette::Lime, Palette::Leaf, Palette::Straw}};
}

ParticleSettings CostumeSmoke() {
    return {.burst = 26,
            .lifetime = {0.45f, 0.8f},
            .speed = {3, 7},
            .size = {1.2f, 2.2f},
            .spread = 180,
            .area = {1, 2.4f, 1},
            .drag = 0.98f,
            .colors = {Palette::White, Palette::White, Palette::Pink, Palette::Lavender}};
}

Object& PartOf(const Object& figure, std::string_view name) {
    return *Ref(figure.FindDescendant(name));
}

void AddCharacter(Object& root) {
    Object& character = root.AddChild("Character", kUp * BaseCharacterController::kStandingHeight);
    character.SetLocalEuler(kUp * kFacingTheCamera);
    Object& figure = Instantiate("Models/Avatar", &character).SetLocalPosition(-character.LocalPosition());
    Object& car = Instantiate("Models/BalanceCar", &character).SetLocalPosition(-kUp * kCarDepth).SetActive(false);
    StandOverMarks(figure);
    StandOverMarks(car);
    // No building's card covers the avatar, on foot or riding.
    figure.Add<Sight>().weight = Sight::kStandingWeight;
    car.Add<Sight>().weight = Sight::kStandingWeight;

    auto& controller = character.Add<NormalCharacterController>();
    SetAvatarPace(controller);
    controller.acrossCheckDistance = 1.5f; // the top of the hop comes over the fence
    controller.actorRigidbody = root.Require<RigidBody>();
    controller.capsule = root.Require<Collider>();
    controller.animator = figure.GetInChildren<Animator>();
    controller.balanceCarAnimator = car.Require<Animator>();
    controller.shovel = PartOf(figure, "Shovel");
    controller.fodder = PartOf(figure, "Fodder");
    controller.shoveParticle = character.AddChild("Dust", {1.2f, 0, 1.2f}).Add<ParticleEffect>(DiggingDust());
    controller.feedParticle = controller.fodder->Parent()->AddChild("Crumbs").Add<ParticleEffect>(Crumbs());
    // On the root, as the character is switched off while a costume is worn.
    controller.cosplayParticle = root.AddChild("CostumeSmoke", kUp * 1.5f).Add<ParticleEffect>(CostumeSmoke());
    character.Add<TouchController>();
}

} // namespace

void SetAvatarPace(BaseCharacterController& controller) {
    controller.moveSpeedMultiplier = kSpeedMultiplier;
    controller.movingTurnSpeed = 900;
    controller.stationaryTurnSpeed = 600;
    controller.gravityMultiplier = 3;
    controller.groundCheckDistance = 1.5f; // reaches a slope from the balance car
}

Object& AddAvatar(Object& parent) {
    Object& root = parent.AddChild("Player", kStart).SetTag(TWConstant::PLAYER_TAG).SetLayer(Layers::kAvatar);
    root.Add<RigidBody>();
    root.Add<Collider>(kBody, kUp * (kBody.height / 2));
    root.Add<AudioListener>();
    root.Add<PlayerPresenter>();
    AddCharacter(root);
    // Drawn apart from her body's layer: a close-up of what she finds on the ground leaves out the people but her.
    root.Child("Character").SetLayerRecursively(Layers::kAvatarFigure);

    Object& camera = root.AddChild("Main Camera", CameraHelper::kUsualOffset).SetTag(TWConstant::MAIN_CAMERA_TAG);
    camera.SetLocalEuler(CameraHelper::kUsualEuler).Add<Camera>();
    auto& sight = camera.Add<KeepInSight>();
    sight.Watch(root, kFeet, kHatTip, /*byItsFigure=*/true);
    sight.LeaveOut(root, root.GetInChildren<NormalCharacterController>()->balanceCarAnimator->GetObject());
    camera.Add<UnderDialogs>();
    camera.Add<GoalInFrame>();
    return root;
}

} // namespace Content
