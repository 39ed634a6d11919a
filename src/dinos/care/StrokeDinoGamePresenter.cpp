/*
 * Runs the stroking game: the view glides to a close-up of the dinosaur, taps and slides fill a
 * bar, and the view glides back. RefreshDino must come before Start, which reads the dinosaur at
 * once. Start only schedules the camera move and the input listeners, and both check closed_,
 * since the player may leave first. A full bar and the close button both end in Close, which
 * undoes what Start set up and destroys the object. KeepDinoInSight stands apart from this flow
 * and tells the close-up camera what must stay visible.
 */
#include "dinos/care/StrokeDinoGamePresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/FullScreen.h"
#include "dinos/care/CloseUp.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/registry/DinoDisplay.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace TWGame {
namespace {

using BodyType = DinoMetadataModel::BodyType;

constexpr float kCameraSeconds = 1;
constexpr double kCameraDelaySeconds = 0.01;

// Ten taps fill the bar; with the least gap between them that takes at least 2.7 seconds.
constexpr float kTapGain = 0.1f;
// This is 0.015 a slide, so 67 counted slides fill the bar, in 3.3 seconds at the fastest.
constexpr float kSlideGain = 0.3f * 0.05f;
constexpr std::int64_t kLeastTapGapMs = 300;
constexpr std::int64_t kLeastSlideGapMs = 50;
constexpr std::int64_t kLeastReactionGapMs = 300;
constexpr std::int64_t kLongTouchMs = 300;
constexpr float kTipUntilProgress = 0.15f;
constexpr std::array kReactionsAtProgress{0.3f, 0.6f};
constexpr std::int64_t kMoodDelayMs = 1000; // the camera is back by then
constexpr double kVibrationSeconds = 0.5;

constexpr Vec3 kTipStrokeStart{372, 76, 0};
constexpr Vec3 kTipStrokeEnd{-118, -252, 0};
constexpr float kTipReachSeconds = 0.4f;
constexpr float kTipStrokeSeconds = 0.8f;
constexpr Vec3 kArrowSmall{0.95f, 0.95f, 1};
constexpr Vec3 kArrowLarge{1.05f, 1.05f, 1};
constexpr float kHeartBeatScale = 1.35f;
constexpr float kHeartBeatSeconds = 0.3f;

constexpr float kSightFromShare = 0.2f; // of the body's height, above the grass and flowers at its feet

constexpr float kSatisfyScale = 0.55f;    // its hearts are made to be seen from afar
constexpr float kParticleDepth = 1.2f;    // times the near plane
constexpr float kParticleViewHeight = 10; // of the view there, in the effect's own units

bool IsBig(BodyType bodyType) {
    return bodyType == BodyType::medium || bodyType == BodyType::large || bodyType == BodyType::huge;
}

// Either way, so that a clock that was set back does not stall the game.
std::int64_t MsSince(std::int64_t timestamp) {
    return std::abs(BaseUtilities::GetTimestampInMS() - timestamp);
}

/// Whether the gap since `lately` has passed; if so, it begins anew.
bool TakeTurn(std::int64_t& lately, std::int64_t gapMs) {
    if (MsSince(lately) < gapMs)
        return false;
    // Only a granted turn moves the timestamp. Refused calls leave it alone, so a rapid stream
    // still gets one through per gap instead of putting it off forever.
    lately = BaseUtilities::GetTimestampInMS();
    return true;
}

void Track(std::string_view label) {
    Tracker::Send(Tracker::Category::MINI_GAME, "stroke_dino", label);
}

} // namespace

void StrokeDinoGamePresenter::RefreshDino(Object& dino) {
    dino_ = dino.Require<DinoPresenter>();
}

// A starting pose relative to the camera's mount; FrameCloseUp then shifts the mount and zooms to
// fit the animal.
Vec3 StrokeDinoGamePresenter::GameCameraPosition(BodyType bodyType) {
    return IsBig(bodyType) ? Vec3(9.94f, 18.23f, -21.55f) : Vec3(6.5f, 6.58f, -13.25f);
}

Vec3 StrokeDinoGamePresenter::GameCameraRotation(BodyType bodyType) {
    return IsBig(bodyType) ? Vec3(27.95f, -20.23f, 0.012f) : Vec3(23.14f, -26.075f, 0.013f);
}

void StrokeDinoGamePresenter::Start() {
    closeButton->onClick.Add([this] { OnCloseButtonClicked(); });
    FullScreen::Enter(GetObject(), FullScreen::Hud::Hides);
    mainCamera_ = Camera::Main()->GetObject();
    // The close button already works while these two wait, hence the closed_ check at the top of
    // each callback.
    After(*this, kCameraDelaySeconds, [this] { MoveCameraIn(); });
    After(*this, kCameraSeconds, [this] { StartGame(); });
    title->SetText(DinoName(dino_->CurrentModel()->metadata));
    dino_->satisfy->GetObject().SetLocalScale(kSatisfyScale);
    dino_->DinoPrepareStroke();
}

void StrokeDinoGamePresenter::MoveCameraIn() {
    if (closed_)
        return;
    const BodyType bodyType = dino_->CurrentModel()->metadata.bodyType;
    Object& camera = miniGameCamera->GetObject();
    // The pose must be set before FrameCloseUp, which measures the body in this camera's space and
    // moves its mount from there.
    camera.SetLocalPosition(GameCameraPosition(bodyType)).SetLocalEuler(GameCameraRotation(bodyType));
    FrameCloseUp(*miniGameCamera, dino_->GetObject(), kCameraSeconds);
    CameraHelper::SmoothnessChangeCamera(*mainCamera_, camera, kCameraSeconds);
}

// Listening starts only now, so touches made while the camera travels add no progress.
void StrokeDinoGamePresenter::StartGame() {
    if (closed_)
        return;
    Input& input = Service<Input>();
    input.fingerTap.Add(*this, [this](const Touch&) { HandleFingerTap(); });
    input.fingerDown.Add(*this, [this](const Touch& finger) { HandleFingerDown(finger); });
    input.fingerUp.Add(*this, [this](const Touch&) { HandleFingerUp(); });
    input.dragged.Add(*this, [this](Vec2 movement) { HandleGesture(movement); });
    ShowTip();
}

void StrokeDinoGamePresenter::ShowTip() const {
    tip->SetActive(true);
    // The resting position is read while the sequence is built, so the last leg returns there and
    // the loop closes without a jump. One round takes 0.4 + 0.8 + 0.4 = 1.6 seconds, the same as
    // the arrow's two scalings, which keeps the two in step.
    Sequence(*fingerTip)
        .Append(Tweens::LocalMove(*fingerTip, kTipStrokeStart, kTipReachSeconds).Eased(Ease::OutSine))
        .Append(Tweens::LocalMove(*fingerTip, kTipStrokeEnd, kTipStrokeSeconds).Eased(Ease::OutSine))
        .Append(Tweens::LocalMove(*fingerTip, fingerTip->LocalPosition(), kTipReachSeconds).Eased(Ease::Linear))
        .Loops(kForever);
    Sequence(arrowTip->SetLocalScale(kArrowLarge))
        .Append(Tweens::Scale(*arrowTip, kArrowSmall, kTipStrokeSeconds))
        .Append(Tweens::Scale(*arrowTip, kArrowLarge, kTipStrokeSeconds))
        .Loops(kForever);
}

// Whatever stands before the dinosaur in the close-up, a gatepost, a bush or a nest mate, is not drawn while the game
// runs: seen through, it would leave the animal looking half there. What only stands beside the animal on the screen,
// or behind it, stays, as what is held against is the animal's figure as it is drawn: its triangles, on a face at its
// back that all of them are seen through.
void StrokeDinoGamePresenter::KeepDinoInSight() const {
    std::vector<Camera::Sight>& sights = miniGameCamera->keepInSight;
    // Cleared first, so that every early return below leaves no stale sight behind.
    sights.clear();
    if (!dino_)
        return;
    const Object& eye = miniGameCamera->GetObject();
    std::vector<Vec3> drawn = DrawnAboveItsFeet(dino_->GetObject());
    if (drawn.empty())
        return;
    const Vec3 forward = eye.Forward();
    const Vec3 right = eye.Rotation() * kRight;
    const Vec3 up = eye.Rotation() * kUp;
    const auto depth = [&](Vec3 corner) { return glm::dot(corner - eye.Position(), forward); };
    // A corner level with the eye would divide by zero below, and one behind it would be mirrored,
    // so the sight is given up for now.
    if (std::ranges::any_of(drawn, [&](Vec3 corner) { return depth(corner) <= 0; }))
        return;
    // The farthest corner sets the depth of the face, so no triangle lies behind it.
    const float back = depth(*std::ranges::max_element(drawn, {}, depth));
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : drawn) {
        // Slides the corner along its line of sight onto the face. A corner 2 to the right at
        // depth 10 lands 4 to the right when the face is at 20, and covers the same spot on the
        // screen.
        const Vec3 seen = (corner - eye.Position()) * (back / depth(corner));
        low = glm::min(low, Vec2(glm::dot(seen, right), glm::dot(seen, up)));
        high = glm::max(high, Vec2(glm::dot(seen, right), glm::dot(seen, up)));
    }
    const Vec2 middle = (low + high) / 2.0f;
    const Vec3 centre = eye.Position() + forward * back + right * middle.x + up * middle.y;
    const Vec3 halfHeight = up * ((high.y - low.y) / 2);
    // The face is given by the middles of its bottom and top edges and by half its width: with x
    // from -1 to 3, the middle is at 1 and the half width is 2.
    sights.push_back({.from = centre - halfHeight,
                      .to = centre + halfHeight,
                      .subject = dino_->GetObject(),
                      .across = right * ((high.x - low.x) / 2),
                      .drawn = std::move(drawn),
                      .clears = true});
}

// The triangles of its figure as they are posed now, in the world, but for its feet and what may stand about them.
std::vector<Vec3> StrokeDinoGamePresenter::DrawnAboveItsFeet(const Object& dino) {
    // The first pass finds the height of the whole body, since the cut above the feet must be
    // known before any triangle is chosen.
    Bounds body;
    for (const MeshRenderer* renderer : dino.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->mesh)
            body.Include(renderer->LocalBounds().Transformed(renderer->GetObject().WorldMatrix()));
    }
    if (body.IsEmpty())
        return {};
    // A body from 0 to 5 high is cut at 1.
    const float feet = body.min.y + kSightFromShare * body.Size().y;
    std::vector<Vec3> drawn;
    std::vector<Vec3> placed;
    for (const MeshRenderer* renderer : dino.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        const Mesh& mesh = *renderer->mesh;
        PlaceVertices(*renderer, placed);
        // Three indices make a triangle, and they index the placed vertices, which must therefore
        // keep the mesh's order. The bound skips an incomplete last triple.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const std::array corners{placed[mesh.indices[i]], placed[mesh.indices[i + 1]], placed[mesh.indices[i + 2]]};
            // One corner below the cut drops the whole triangle, so nothing in the result reaches
            // below it.
            if (std::ranges::all_of(corners, [feet](Vec3 corner) { return corner.y >= feet; }))
                drawn.insert(drawn.end(), corners.begin(), corners.end());
        }
    }
    return drawn;
}

void StrokeDinoGamePresenter::HandleFingerTap() {
    if (!closed_ && TakeTurn(latelyTapTs_, kLeastTapGapMs))
        AddProgress(kTapGain);
}

void StrokeDinoGamePresenter::HandleFingerDown(const Touch& finger) {
    if (closed_)
        return;
    // The flag lets a second finger come down without starting the vibration again.
    if (!std::exchange(isCurrentContinuityVibration_, true))
        VibrateHelper::StartContinuityVibration(0, kVibrationSeconds);
    fingerDownTS_ = BaseUtilities::GetTimestampInMS();
    MoveParticleTo(finger.position);
    fingerParticle->Play();
    TrySatisfy();
}

// The particles and the vibration stop even once the game is closed; only the reaction depends on
// closed_. A quick tap gets just the reaction from its press, a touch longer than 300 ms may get
// another here.
void StrokeDinoGamePresenter::HandleFingerUp() {
    fingerParticle->Stop();
    StopVibration();
    if (!closed_ && MsSince(fingerDownTS_) > kLongTouchMs)
        TrySatisfy();
}

void StrokeDinoGamePresenter::HandleGesture(Vec2 movement) {
    if (closed_)
        return;
    // Relies on at least one touch being present during a drag; with several, the particles follow
    // the first.
    MoveParticleTo(Service<Input>().Touches().front().position);
    // The turn is taken before the movement is looked at, so a drag without movement uses it up
    // too.
    if (TakeTurn(latelySlideTS_, kLeastSlideGapMs) && movement != Vec2(0))
        AddProgress(kSlideGain);
}

void StrokeDinoGamePresenter::MoveParticleTo(Vec2 pixels) const {
    // FrameCloseUp sets the near plane to at most 0.8 of the way to the body, so 1.2 times that is
    // at most 0.96: past the clipping, yet still before the animal.
    const float depth = kParticleDepth * miniGameCamera->nearPlane;
    const float viewHeight = 2 * depth * std::tan(glm::radians(miniGameCamera->fieldOfView) / 2);
    // Scaling with the height of the view at that depth keeps the effect the same size on the
    // screen while the lens zooms.
    fingerParticle->GetObject()
        .SetPosition(miniGameCamera->ScreenToWorld({pixels, depth}))
        .SetLocalScale(viewHeight / kParticleViewHeight);
}

void StrokeDinoGamePresenter::StopVibration() {
    if (std::exchange(isCurrentContinuityVibration_, false))
        VibrateHelper::StopContinuityVibration();
}

void StrokeDinoGamePresenter::AddProgress(float gain) {
    const float before = std::exchange(progress_, progress_ + gain);
    progressFg->SetFillAmount(progress_);
    if (progress_ > kTipUntilProgress)
        tip->SetActive(false);
    // Compares both sides of the step, so a mark counts once, when it is crossed: 0.25 to 0.35
    // passes 0.3, and the next step does not.
    if (std::ranges::any_of(kReactionsAtProgress, [&](float mark) { return before < mark && progress_ >= mark; }))
        TrySatisfy();
    // Stays last, as Finish closes the game and destroys this object.
    if (progress_ >= 1)
        Finish();
}

// Presses, lifts and progress marks share one gap. A reaction that comes too early is dropped, not
// postponed.
void StrokeDinoGamePresenter::TrySatisfy() {
    if (!TakeTurn(latelyPlayAnimTs_, kLeastReactionGapMs))
        return;
    dino_->PlayAnim(DinoPresenter::DinoStatus::Satisfy);
    dino_->PlaySatisfyParticle();
    SEPlayer::Instance().PlayOneShot("BubblePop");
    Tweens::Scale(heart->SetLocalScale(kHeartBeatScale), 1, kHeartBeatSeconds);
}

void StrokeDinoGamePresenter::Finish() {
    SEPlayer::Instance().PlayOneShot("MinigameSuccess", {}, 1, true);
    dino_->DinoExitSatisfyStatus();
    dino_->DinoAddEmotion(kMoodDelayMs, false);
    Track("done");
    Close();
}

// The check keeps a press after the end from being tracked as a second outcome or closing twice.
void StrokeDinoGamePresenter::OnCloseButtonClicked() {
    if (closed_)
        return;
    GameHelper::PlayClickSoundAndVibration();
    Track("close");
    Close();
}

void StrokeDinoGamePresenter::Close() {
    closed_ = true;
    DinoPresenter::isStrokingDino() = false;
    dino_->satisfy->GetObject().SetLocalScale(1);
    // The main camera takes the close-up's field of view at once and eases back to its own while
    // it travels, so the picture does not jump at the handover.
    LeaveCloseUp(*miniGameCamera, mainCamera_->Require<Camera>(), kCameraSeconds);
    CameraHelper::SmoothnessChangeCamera(miniGameCamera->GetObject(), *mainCamera_, kCameraSeconds);
    FullScreen::Leave(FullScreen::Hud::Hides);
    // A finger that is still stroking when the bar fills is the game's until it lifts, and so is one that comes down
    // while the view goes back to the park: she is still stroking, and has not yet seen the game end.
    Park().characterManager->SetAsideFingersDown(kCameraSeconds);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    GetObject().SetActive(false).Destroy();
}

} // namespace TWGame
