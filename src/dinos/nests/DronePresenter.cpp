/*
 * Plays one delivery as a single tween sequence: the drone flies in, sinks, drops its crate, opens
 * it, climbs and flies off. Play starts the sequence and hands the camera to the drop point.
 * Update gives the camera back early once the avatar walks, otherwise the sequence does so after
 * the climb. The camera's home is kept in one CameraLoan shared by the drones, and only the
 * current borrower can send it back.
 */
#include "dinos/nests/DronePresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {
namespace {

constexpr Vec3 kApproach{60, 10, 0}; // from the drop point
constexpr float kDropHeight = 3;
constexpr float kClimb = 12.77f;
constexpr Vec3 kLean{0, 0, 16};

constexpr float kLegSeconds = 2; // each of flying in, sinking, climbing and flying off
constexpr float kFallSeconds = 0.5f;
constexpr float kRattleSeconds = 1.05f;
constexpr float kCameraSeconds = 0.5f;

/// Where the camera belongs. Shared, so that a drone that takes it over from another still knows the way home.
struct CameraLoan {
    Ref<DronePresenter> borrower;
    Ref<Object> camera;
    Ref<Object> home;
    Vec3 offset{0};
    Tween glide;

    // The camera takes the same local offset under either parent, so the drop point is framed as
    // home is. A running glide is killed first, or two tweens would pull at one position.
    void MoveUnder(Object& parent, bool isHome) {
        glide.Kill();
        glide = Tweens::LocalMove(camera->SetParent(&parent), offset, kCameraSeconds);
        if (!camera->Children().empty())
            camera->Children().front()->SetActive(isHome);
    }
};

} // namespace

void DronePresenter::Awake() {
    GetObject().SetActive(false);
}

void DronePresenter::Play(std::function<void()> onCompleted, Object& parent) {
    Park().characterManager->TryChangeTouchActiveStatus(false);
    BorrowCamera(parent);
    Object& drone = GetObject().SetParent(&parent).SetLocalPosition(kApproach).SetLocalEuler(kLean).SetActive(true);
    // Silent at the start, so that nothing is heard at full volume before FixedUpdate sets it by
    // distance.
    audioSource->volume = 0;
    audioSource->Play();

    Object& body = droneAnimator->GetObject();
    // Counted from Play, touch returns at 2 s, the crate opens at 2 + 2 + 0.5 + 1.05 = 5.55 s, the
    // camera starts home at 7.55 s and the drone is destroyed at 9.55 s.
    Sequence(drone)
        .Append(Tweens::LocalMoveX(drone, 0, kLegSeconds))
        .Join(Tweens::LocalRotate(drone, Vec3(0), kLegSeconds).Eased(Ease::InOutSine))
        .Call([this] {
            Park().characterManager->TryChangeTouchActiveStatus(true);
            playerMayMove_ = true;
        })
        .Append(Tweens::LocalMoveY(drone, kDropHeight, kLegSeconds))
        .Call([this] { droneAnimator->SetTrigger("PutDown"); })
        .Append(Tweens::LocalMoveY(ContainerAnimator->GetObject(), -kDropHeight, kFallSeconds).Eased(Ease::InQuad))
        .Call([this] {
            ContainerAnimator->SetTrigger("Shake");
            SEPlayer::Instance().PlayOneShot("BoxFall");
        })
        .Wait(kRattleSeconds)
        .Call([this] { OpenCrate(); })
        .Call(std::move(onCompleted))
        .Append(Tweens::LocalMoveY(body, kClimb, kLegSeconds))
        .Call([this] { ReturnCamera(); })
        .Append(Tweens::LocalMoveX(body, kApproach.x, kLegSeconds).Eased(Ease::InQuad))
        .Join(Tweens::LocalRotate(body, -kLean, kLegSeconds))
        .Call([&drone] { drone.Destroy(); });
}

void DronePresenter::OpenCrate() {
    particle->Play();
    ContainerAnimator->GetObject().SetActive(false);
    SEPlayer::Instance().PlayOneShot("BoxOpen");
}

void DronePresenter::FixedUpdate() {
    // Measures the body, because on the way out the body moves while the drone object stays. At 60
    // away the volume is 0, at 30 it is 0.5 and at 0 it is 1.
    const float away = droneAnimator->GetObject().Position().x - GetObject().Ancestor(1).Position().x;
    audioSource->volume = (kApproach.x - away) / kApproach.x;
}

void DronePresenter::Update() {
    if (playerMayMove_ && Park().characterManager->IsCurrentCharacterMoving())
        ReturnCamera();
}

void DronePresenter::BorrowCamera(Object& dropPoint) {
    const Ref<Camera> main = Camera::Main();
    if (!main)
        return;
    CameraLoan& loan = Service<CameraLoan>();
    // While the camera is lent or still gliding, its present parent or position is not its home,
    // so the values recorded earlier are kept.
    if (!loan.borrower && !loan.glide.IsActive()) {
        loan.camera = main->GetObject();
        loan.home = loan.camera->Parent();
        loan.offset = loan.camera->LocalPosition();
    }
    loan.borrower = this;
    loan.MoveUnder(dropPoint, false);
}

void DronePresenter::ReturnCamera() {
    CameraLoan& loan = Service<CameraLoan>();
    // Update can call this frame after frame, and the sequence calls it again. Only the borrower's
    // first call acts, and a drone that has lost the camera to another leaves it alone.
    if (loan.borrower != this)
        return;
    loan.borrower = nullptr;
    loan.MoveUnder(*loan.home, true);
}

} // namespace TWGame
