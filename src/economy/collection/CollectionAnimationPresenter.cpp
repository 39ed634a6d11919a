/*
 * Shows goods as pieces that burst out of the presenter, bounce, hover and fly to a target. Play
 * turns the amount into a number of pieces and starts a stream that runs every frame; Emit
 * releases some of them each time, and PlayOnce gives each its hops and its final flight. That
 * flight ends at a widget as a flat picture, or at an object in the world as the piece itself.
 * needShowCount_ holds the pieces still to be released, and the one that brings it to 0 carries
 * the count tip and the caller's callback.
 */
#include "economy/collection/CollectionAnimationPresenter.h"

#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/ExceptionHelper.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CollectionPiece.h"
#include "economy/collection/CountTip.h"
#include "economy/collection/Hop.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelIcon.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr std::int64_t kUnitsPerPiece = 100; // of coins and experience
constexpr std::int64_t kMostPieces = 50;

constexpr std::int64_t kStartSoundGapMs = 50;
constexpr std::int64_t kCollectSoundGapMs = 80;
constexpr float kPictureSize = 60; // canvas units, of a piece without a model

void PlaySparingly(const char* sound, std::int64_t& lastTime, std::int64_t gapMs) {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    // With a gap of 50, a sound 40 ms after the last is dropped and one 50 ms after it is played.
    // A last time that lies ahead of now, as after the clock was set back, does not silence
    // anything.
    if (lastTime <= now && now - lastTime < gapMs)
        return;
    lastTime = now;
    SEPlayer::Instance().PlayOneShot(sound);
}

SpritePtr PictureOf(const Object& piece, const std::string& itemKey) {
    const auto* own = piece.Get<CollectionPiece>();
    return own ? own->sprite : MakeModelIcon(itemKey);
}

/// How wide the piece's model is drawn on the screen, in pixels, across its widest side; 0 without a model.
float DrawnWidth(const Object& piece, const Camera& camera) {
    const auto* model = piece.GetInChildren<MeshRenderer>();
    if (!model || !model->mesh)
        return 0;
    const Vec3 size = model->LocalBounds().Size() * model->GetObject().WorldScale();
    // Half the widest side is laid along the camera's right, so the result does not depend on how
    // the piece happens to be turned.
    const Vec3 across = camera.GetObject().Rotation() * kRight * (std::max({size.x, size.y, size.z}) / 2);
    const Vec3 middle = model->GetObject().Position();
    return glm::distance(Vec2(camera.WorldToScreen(middle + across)), Vec2(camera.WorldToScreen(middle - across)));
}

/// Swaps the piece for its picture, as large as the piece is drawn and at the same place on the screen, and flies that
/// to a widget, shrinking on the way to the widget's size: the HUD's targets are small spots in the middle of the
/// counters' icons, so that the goods are seen to go into them. The picture goes when the flight has landed.
Tween FlyToWidget(Object& piece, const std::string& itemKey, Object& target, const Camera& camera, float seconds,
                  std::function<void()> landed) {
    Widget& canvas = CollectionInfoManager::Instance().FlightCanvas().Require<Widget>();
    const Vec2 from = canvas.ScreenToLocal(Vec2(camera.WorldToScreen(piece.Position())));
    const Rect goal = Widget::Of(target).ScreenRect();
    const Vec2 to = canvas.ScreenToLocal(goal.Center());
    const auto units = [&canvas](Vec2 pixels) {
        // Subtracting the converted zero point removes the canvas's offset and leaves a plain
        // size; the absolute value covers an axis that runs the other way.
        return glm::abs(canvas.ScreenToLocal(pixels) - canvas.ScreenToLocal(Vec2(0)));
    };
    const float drawn = units(Vec2(DrawnWidth(piece, camera))).x;
    // The fallback also keeps the division below away from 0.
    const float size = drawn > 0 ? drawn : kPictureSize;
    const Vec2 goalSize = units(goal.Size());
    // The smaller ratio makes the picture fit both ways: a size of 80 going to a goal of 30 by 20
    // ends at 20 / 80 = 0.25.
    const float scale = std::min(goalSize.x, goalSize.y) / size;

    Object& picture = canvas.GetObject().AddChild("Piece", Vec3(from, 0));
    picture.Add<ImageView>().SetSprite(PictureOf(piece, itemKey));
    Widget::Of(picture).SetSize(Vec2(size));
    // Only hidden here, since its place, width and picture have just been read from it; the
    // landing destroys it.
    piece.SetActive(false);
    return Sequence(picture)
        .Append(Tweens::LocalMove(picture, Vec3(to, 0), seconds))
        .Join(Tweens::Scale(picture, scale, seconds))
        .OnComplete([&picture, landed = std::move(landed)] {
            landed();
            picture.Destroy();
        });
}

// The target's place and size are read once, at the start, so the piece does not follow a target
// that moves during the flight.
Tween FlyToObject(Object& piece, const Object& target, float seconds, std::function<void()> landed) {
    return Sequence(piece)
        .Append(Tweens::Move(piece, target.Position(), seconds))
        .Join(Tweens::Scale(piece, target.WorldScale(), seconds))
        .OnComplete(std::move(landed));
}

} // namespace

void CollectionAnimationPresenter::Start() {
    Chance();
}

Random& CollectionAnimationPresenter::Chance() {
    return random_.Get();
}

int CollectionAnimationPresenter::PieceCount(CollectionType type, std::int64_t count) {
    const bool isBulk = type == CollectionType::Coin || type == CollectionType::Exp;
    // 250 coins make 2 pieces, 30 coins still make 1, and 10000 coins stop at 50. Other goods get
    // a piece for each unit, so 7 diamonds make 7.
    return static_cast<int>(std::clamp<std::int64_t>(isBulk ? count / kUnitsPerPiece : count, 1, kMostPieces));
}

void CollectionAnimationPresenter::PlayToHud(CollectionType type, std::int64_t count,
                                             std::function<void()> onCompleted) {
    CollectionInfoManager& info = CollectionInfoManager::Instance();
    Play(CollectionInfoManager::TemplateFor(type), info.TargetFor(type), type, count, std::move(onCompleted));
}

void CollectionAnimationPresenter::Play(const std::string& itemKey, Object* target, CollectionType type,
                                        std::int64_t count, std::function<void()> onCompleted, bool targetIsUI) {
    if (!target)
        return;
    // An empty amount counts as finished at once, so whatever the caller has waiting on it still
    // goes ahead.
    if (count <= 0) {
        if (onCompleted)
            onCompleted();
        return;
    }
    needShowCount_ += PieceCount(type, count);
    VibrateHelper::Vibrate();

    // The position is taken now, so that later pieces start from the same place even if the
    // presenter has moved.
    const Flight flight{itemKey, GetObject().Position(), target, targetIsUI, type, count, std::move(onCompleted)};
    // The callback has to cancel a timer that is assigned only after the callback has been made,
    // so the two share it through a pointer.
    const auto stream = std::make_shared<Timer>();
    *stream = EveryFrame(*this, [this, flight, stream] {
        ExceptionHelper::Guarded([&] { Emit(flight); });
        if (needShowCount_ == 0)
            stream->Cancel();
    });
}

void CollectionAnimationPresenter::Emit(const Flight& flight) {
    // With an emitSpeed of 3, seven pieces leave over three frames as 3, 3 and 1. The count drops
    // before the test, so exactly the piece that reaches 0 is the last.
    for (int started = 0; started < emitSpeed && needShowCount_ > 0; ++started)
        PlayOnce(flight, --needShowCount_ == 0);
}

void CollectionAnimationPresenter::PlayOnce(const Flight& flight, bool isLast) {
    if (!flight.target || !Camera::Main() || !Service<Assets>().Has<Template>(flight.itemKey))
        return;
    Random& random = Chance();
    const Vec3 turn{random.Range(0, 180), random.Range(0, 90), random.Range(0, 180)};
    // The piece is a child of the info manager, not of the presenter, and so is not tied to the
    // presenter's life.
    Object& piece = Instantiate(flight.itemKey, &CollectionInfoManager::Instance().GetObject());
    piece.SetPosition(flight.start).SetLocalEuler(turn);

    // Each hop lands against the drawn sign, the bounce going on the same way.
    const Vec2 direction{random.Range(0, 2) * 2 - 1, random.Range(0, 2) * 2 - 1};
    // A draw of 0 becomes -1 and a draw of 1 becomes 1, so the hop goes off along a diagonal.
    const Vec3 landing = flight.start + kBurstHop.Reach(-direction, random);
    // Measured from the first landing, so that the bounce carries on from where the burst ended.
    const Vec3 rest = landing + kBounceHop.Reach(-direction, random);
    PlaySparingly("BubblePop", lastSoundTime1_, kStartSoundGapMs);

    // The piece outlives a presenter that is destroyed under it, as a shop's is by an upgrade.
    const auto flyOn = [self = Ref(*this), &piece, flight, isLast, seconds = flySpeed] {
        // Asked for again, because the camera that was there at the start may be gone after the
        // hover.
        const Ref<Camera> camera = Camera::Main();
        // The completion comes first, and only then does the piece go.
        const auto land = [self, piece = Ref(piece), onCompleted = isLast ? flight.onCompleted : nullptr] {
            if (self && onCompleted)
                onCompleted();
            if (piece)
                piece->Destroy();
        };
        if (self)
            self->EndHover(flight, isLast);
        // With nowhere left to fly to, the piece lands on the spot, which still runs the
        // completion and removes it.
        if (!flight.target || !camera)
            land();
        else if (flight.targetIsUI)
            FlyToWidget(piece, flight.itemKey, *flight.target, *camera, seconds, land);
        else
            FlyToObject(piece, *flight.target, seconds, land);
    };
    // The burst comes first, then the bounce, during which the piece turns to its resting angle;
    // the wait is the hover that flyOn ends.
    Sequence(piece)
        .Append(Tweens::Jump(piece, landing, kBurstHop.height, kBurstHop.seconds).Eased(Ease::Linear))
        .Append(Tweens::Jump(piece, rest, kBounceHop.height, kBounceHop.seconds).Eased(Ease::Linear))
        .Join(Tweens::Rotate(piece, Vec3(90, 0, piece.LocalEuler().z), kBounceHop.seconds))
        .Wait(stayDuration)
        .OnComplete(flyOn);
}

void CollectionAnimationPresenter::EndHover(const Flight& flight, bool isLast) {
    const bool isMoney = flight.type == CollectionType::Coin || flight.type == CollectionType::Diamond;
    PlaySparingly(isMoney ? "SingleCoin" : "AddExp", lastSoundTime2_, kCollectSoundGapMs);
    // The tip gives the whole amount once, not that of a piece: 250 coins shown as 2 pieces still
    // read 250.
    if (isLast && countTip)
        countTip->ShowCountTip(flight.type, flight.count);
}

} // namespace TWGame
