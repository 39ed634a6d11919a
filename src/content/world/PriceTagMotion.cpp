#include "content/world/PriceTagMotion.h"

#include "content/facilities/CardPlacement.h"
#include "content/ui/layouts/Hud.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Content {

using namespace Engine;

namespace {

constexpr float kRestHeight = 1.9f;
constexpr float kLiftedHeight = 5.4f;
constexpr float kLiftSeconds = 0.18f;
constexpr float kPopSeconds = 0.35f;
constexpr float kBobHeight = 0.13f;
constexpr double kBobSpeed = 3;       // radians a second
constexpr float kThinnedAlpha = 0.3f; // the avatar shows through; the number, faintly, too
constexpr float kFadeSpeed = 5;       // alpha a second
// Canvas units on the screen.
constexpr float kHudRoom = 10;     // kept between a tag and the HUD, or the screen's edge
constexpr float kFarthest = 230;   // a tag slides no farther from its board, so that it still reads as the board's
constexpr float kSlideSpeed = 700; // units a second, so that it never jumps
constexpr float kTagGap = 6;       // between neighbouring tags
constexpr float kLeanSpeed = 900;  // units a second, so that a tag glides aside

std::vector<Ref<PriceTagMotion>>& Tags() {
    static std::vector<Ref<PriceTagMotion>> tags;
    return tags;
}

/// Which way of the two `mine` gives way along one axis: away from the other, and by where they stand in a tie.
float Away(float mine, float theirs, float mineInWorld, float theirsInWorld) {
    if (mine != theirs)
        return mine > theirs ? 1 : -1;
    return mineInWorld >= theirsInWorld ? 1 : -1;
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

/// The least slide that keeps `tag` off every one of `kept` and wholly on the screen, if some of it shows; where there
/// is no such slide within reach, the one that leaves the least covered or cut. It keeps to `now` where that does as
/// well. A tag that does not show at all stays where it is.
Vec2 ClearSlide(const Rect& tag, const std::vector<Rect>& kept, const Rect& screen, Vec2 now) {
    std::vector<Rect> near;
    for (const Rect& rect : kept) {
        if (!tag.Expanded(kFarthest).Intersection(rect).IsEmpty())
            near.push_back(rect);
    }
    const float area = tag.Size().x * tag.Size().y;
    const float onScreen = Overlap(tag, screen);
    const Rect inside = screen.Expanded(-kHudRoom);
    const bool isCut = onScreen > 0 && Overlap(tag, inside) < area;
    if (near.empty() && !isCut)
        return Vec2(0);
    // Slides that bring one of the tag's edges to one of the rects' edges, or inside the screen's, each way and both
    // ways at once.
    std::vector<float> across{0, now.x};
    std::vector<float> along{0, now.y};
    for (const Rect& rect : near) {
        across.insert(across.end(), {rect.max.x - tag.min.x, rect.min.x - tag.max.x});
        along.insert(along.end(), {rect.max.y - tag.min.y, rect.min.y - tag.max.y});
    }
    if (isCut) {
        across.insert(across.end(), {inside.min.x - tag.min.x, inside.max.x - tag.max.x});
        along.insert(along.end(), {inside.min.y - tag.min.y, inside.max.y - tag.max.y});
    }
    Vec2 best(0);
    float bestCost = std::numeric_limits<float>::max();
    for (const float x : across) {
        for (const float y : along) {
            const Vec2 slide(x, y);
            if (glm::length(slide) > kFarthest)
                continue;
            const Rect placed{tag.min + slide, tag.max + slide};
            float covered = isCut ? area - Overlap(placed, inside) : std::max(0.0f, onScreen - Overlap(placed, screen));
            for (const Rect& rect : near)
                covered += Overlap(placed, rect);
            const float cost = covered / area * 4 * kFarthest + glm::length(slide) + 0.5f * glm::length(slide - now);
            if (cost < bestCost) {
                bestCost = cost;
                best = slide;
            }
        }
    }
    return best;
}

} // namespace

PriceTagMotion::PriceTagMotion(Object& tag, CanvasGroup& fade) : tag_(tag), fade_(fade) {}

void PriceTagMotion::OnEnable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
    Tags().emplace_back(*this);
    isStoodOn_ = false;
    slid_ = Vec2(0);
    lean_ = Vec2(0);
    Tweens::KillAll(*tag_);
    Tweens::Scale(tag_->SetLocalScale(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void PriceTagMotion::OnDisable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
}

void PriceTagMotion::Update() {
    lift_ = MoveTowards(lift_, isStoodOn_ ? 1.0f : 0.0f, Time::Delta() / kLiftSeconds);
    const float height = Lerp(kRestHeight, kLiftedHeight, ApplyEase(Ease::InOutSine, lift_));
    // Where the board lies sets its phase, so that neighbours do not bob in step.
    const auto bob = static_cast<float>(std::sin(Time::Now() * kBobSpeed + GetObject().Position().x));
    tag_->SetLocalPosition(kUp * (height + kBobHeight * bob));
    KeepClearOfHud(tag_->Position());
    fade_->alpha = MoveTowards(fade_->alpha, HidesAvatar() ? kThinnedAlpha : 1, Time::Delta() * kFadeSpeed);
}

void PriceTagMotion::KeepClearOfHud(Vec3 resting) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    Vec2 aim(0);
    // Where it rests before it leans from a neighbour's tag: the lean follows the slide, not the other way round.
    if (const auto shown = GetObject().IsActive() ? RestingOnScreen(*camera, fade_->GetObject()) : std::nullopt) {
        std::vector<Rect> kept;
        for (const Rect& rect : HudRects(true))
            kept.push_back(Rect{rect.min / pixels, rect.max / pixels}.Expanded(kHudRoom));
        const Rect screen{Vec2(0), Service<Screen>().Size() / pixels};
        aim = ClearSlide({shown->min / pixels, shown->max / pixels}, kept, screen, slid_);
    }
    slid_ = Vec2(MoveTowards(Vec3(slid_, 0), Vec3(aim, 0), kSlideSpeed * Time::Delta()));
    if (slid_ == Vec2(0))
        return;
    // Across the screen where the tag hangs, whatever its distance from the camera.
    const Quat view = camera->GetObject().Rotation();
    const Vec3 right = view * kRight;
    const Vec3 up = view * kUp;
    const Vec3 at = camera->WorldToScreen(resting);
    const float perRight = (camera->WorldToScreen(resting + right).x - at.x) / pixels;
    const float perUp = (camera->WorldToScreen(resting + up).y - at.y) / pixels;
    if (at.z <= camera->nearPlane || perRight <= 0 || perUp <= 0)
        return;
    tag_->SetPosition(resting + right * (slid_.x / perRight) + up * (slid_.y / perUp));
}

// Two tags that would overlap each give way by half, along the shorter way out, so that both stay near their boards.
void PriceTagMotion::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    Object& canvas = fade_->GetObject();
    const auto mine = camera ? RestingOnScreen(*camera, canvas) : std::nullopt;
    if (!mine)
        return;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec3 place = GetObject().Position();
    Vec2 apart{0};
    for (const Ref<PriceTagMotion>& other : Tags()) {
        if (!other || other == this || !other->fade_->GetObject().IsActive())
            continue;
        const auto theirs = RestingOnScreen(*camera, other->fade_->GetObject());
        if (!theirs)
            continue;
        const Rect both = mine->Expanded(kTagGap * pixels / 2).Intersection(theirs->Expanded(kTagGap * pixels / 2));
        if (both.IsEmpty())
            continue;
        const Vec3 otherPlace = other->GetObject().Position();
        if (both.Size().x < both.Size().y)
            apart.x += Away(mine->Center().x, theirs->Center().x, place.x, otherPlace.x) * both.Size().x / 2;
        else // the screen's up is the park's north
            apart.y += Away(mine->Center().y, theirs->Center().y, place.z, otherPlace.z) * both.Size().y / 2;
    }
    const Vec2 way = apart / pixels - lean_;
    const float step = kLeanSpeed * Time::Delta();
    lean_ = glm::length(way) <= step ? lean_ + way : lean_ + glm::normalize(way) * step;
    ShiftOnScreen(*camera, canvas, lean_ * pixels);
}

std::optional<Rect> PriceTagMotion::OnScreen(const Camera& camera) const {
    const Sight* sight = fade_->GetObject().Get<Sight>();
    return sight && GetObject().IsActive() ? sight->OnScreen(camera) : std::nullopt;
}

bool PriceTagMotion::HidesAvatar() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || isStoodOn_)
        return false;
    const auto drawn = DrawnOnScreen(*camera, fade_->GetObject());
    return drawn && Content::HidesAvatar(*camera, *drawn);
}

} // namespace Content
