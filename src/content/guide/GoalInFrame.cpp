#include "content/guide/GoalInFrame.h"

#include "app/Tags.h"
#include "app/helpers/CameraHelper.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/UnderDialogs.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/layouts/Hud.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kPoseSlack = 0.01f; // world units off its usual place at which the camera is taken to have moved away
constexpr float kMovingSpeed = 1;   // world units a second under which she is taken to stand still
constexpr float kMostSpeed = 60;    // world units a second past which she was put down elsewhere, not walking
// A panel whose top, with its ribbon and close button, stands below this share of the screen's height leaves the park
// in play above it; one taller is a dialog the player reads, and the park behind it is not leant.
constexpr float kPanelReach = 0.6f;
// Canvas units kept over her head above a panel, for what rises there, such as the count of the coins she has just
// collected: as much as fits, and at the least what that count takes as it pops up over her hat.
constexpr std::array kRoomsOverHer{320.0f, 180.0f};
// World units of the chevrons' way from her feet that are kept above a panel: the longest that fits beside her, tried
// a step shorter each time. The shortest is kept even with no room over her.
constexpr float kShortestStretch = 5;
constexpr float kStretchStep = 1;
// Of the park's size, in looking for the largest at which she and the goal fit above a panel.
constexpr float kZoomStep = 0.01f;
constexpr float kPixelSlack = 1; // over a panel, so that what is leant just clear of it does not touch it
// World units of the chevrons' way before it goes out of sight under a tab, which are leant clear of the tabs with it:
// where the guide's pointer stands, pointing along it, and what it points at.
constexpr float kStretchBeforeATab = 3;
constexpr float kWayStep = 0.25f;     // along the way, in looking for where it goes under a tab
constexpr float kChevronRoom = 1.15f; // world units round the way, as wide as a chevron

/// Whether the camera stands where it follows the avatar, rather than looking elsewhere for a while, as at a drone
/// that brings a dinosaur or a wallet found on the road.
bool FollowsTheAvatar(const Object& camera) {
    const Object* parent = camera.Parent();
    return parent && parent->Tag() == TWConstant::PLAYER_TAG &&
           glm::distance(camera.LocalPosition(), CameraHelper::kUsualOffset) < kPoseSlack;
}

/// Where a point drawn through the camera's lens as it is now would be drawn were the picture neither leaning nor
/// drawn smaller, in pixels.
Vec2 Plain(const Camera& camera, Vec2 drawn) {
    const Vec2 size = Service<Screen>().Size();
    const Vec2 middle = size / 2.0f;
    return middle + (drawn - camera.lensShift * size - middle) / camera.lensZoom;
}

Rect Plain(const Camera& camera, const Rect& drawn) {
    return {Plain(camera, drawn.min), Plain(camera, drawn.max)};
}

/// Where what is drawn plain at `rect` is drawn with the park at `zoom` of its size, about the middle of the screen.
Rect Zoomed(const Rect& rect, float zoom, Vec2 size) {
    const Vec2 middle = size / 2.0f;
    return {middle + (rect.min - middle) * zoom, middle + (rect.max - middle) * zoom};
}

/// Grows `rect` to hold where `corners` are drawn; false where one lies behind the eye.
bool AddProjected(const Camera& camera, std::span<const Vec3> corners, Rect& rect) {
    for (const Vec3& corner : corners) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= camera.nearPlane)
            return false;
        rect.min = glm::min(rect.min, Vec2(point));
        rect.max = glm::max(rect.max, Vec2(point));
    }
    return true;
}

std::array<Vec3, 4> SquareRound(Vec3 middle, float halfWidth) {
    std::array<Vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners[corner] = middle + Vec3(corner % 2 ? 1 : -1, 0, corner / 2 ? 1 : -1) * halfWidth;
    return corners;
}

/// Where the panels that leave the park above them are drawn, in pixels, with the room kept round them. The buttons
/// offered beside a dinosaur are no panel: they go with the picture as it leans.
std::vector<Rect> PanelsBelow(const Rect& screen) {
    std::vector<Rect> panels = UnderDialogs::Panels();
    if (panels.empty())
        return {};
    const float top = std::ranges::max(panels, {}, [](const Rect& each) { return each.max.y; }).max.y;
    if (top > screen.min.y + screen.Size().y * kPanelReach)
        return {};
    return panels;
}

void Grow(Rect& rect, const Rect& more) {
    rect.min = glm::min(rect.min, more.min);
    rect.max = glm::max(rect.max, more.max);
}

float LengthOf(std::span<const Vec3> trail) {
    float length = 0;
    for (std::size_t corner = 1; corner < trail.size(); ++corner)
        length += glm::distance(trail[corner - 1], trail[corner]);
    return length;
}

/// The first stretch of the chevrons' way, from her feet, as drawn plain.
std::optional<Rect> FirstStretch(const Camera& camera, std::span<const Vec3> trail, float length) {
    std::optional<Rect> stretch;
    const auto add = [&](Vec3 corner) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= camera.nearPlane)
            return;
        const Vec2 plain = Plain(camera, Vec2(point));
        const Rect at{plain, plain};
        if (stretch)
            Grow(*stretch, at);
        else
            stretch = at;
    };
    float left = length;
    for (std::size_t corner = 0; corner < trail.size(); ++corner) {
        if (corner == 0) {
            add(trail[0]);
            continue;
        }
        const float piece = glm::distance(trail[corner - 1], trail[corner]);
        if (piece >= left) {
            add(glm::mix(trail[corner - 1], trail[corner], left / piece));
            break;
        }
        add(trail[corner]);
        left -= piece;
    }
    return stretch;
}

/// How far to lean the picture to put `parts` over the panels, on the screen and each clear of the HUD: up within
/// `reach` pixels, and aside within `aside`, only as far as brings back what lies past the screen's side. A panel
/// takes the screen's width, so the picture leans up past it.
std::optional<Vec2> WayClear(std::span<const Rect> parts, std::span<const Rect> panels, std::span<const Rect> hud,
                             const Rect& screen, float reach, float aside = 0) {
    Rect all = parts.front();
    for (const Rect& part : parts)
        Grow(all, part);
    float across = 0;
    if (all.min.x < screen.min.x)
        across = screen.min.x - all.min.x;
    else if (all.max.x > screen.max.x)
        across = screen.max.x - all.max.x;
    float up = 0;
    for (const Rect& panel : panels) {
        if (all.max.x + across > panel.min.x && all.min.x + across < panel.max.x)
            up = std::max(up, panel.max.y - all.min.y + kPixelSlack);
    }
    const Vec2 lean{across, up};
    const auto placed = [&](const Rect& rect) { return Rect{rect.min + lean, rect.max + lean}; };
    if (up > reach || std::abs(across) > aside || placed(all).Intersection(screen) != placed(all))
        return std::nullopt;
    for (const Rect& part : parts) {
        if (std::ranges::any_of(hud, [&](const Rect& each) { return !placed(part).Intersection(each).IsEmpty(); }))
            return std::nullopt;
    }
    return lean;
}

/// Where the chevrons' way to a goal off the screen goes out of sight under a tab at the side of the screen, rather
/// than at the screen's edge, as drawn plain: the tab, and the way from just before there on to the screen's edge, in
/// pixels, with a chevron's room round it. The guide's pointer stands there, pointing on along the way, at what the tab
/// hides.
struct WayIntoATab {
    Rect tab;
    Rect way;
};

std::optional<WayIntoATab> FindWayIntoATab(const Camera& camera, const Rect& inner, std::span<const Rect> tabs) {
    const std::vector<Vec3> trail = GuideTrail();
    if (trail.size() < 2 || tabs.empty())
        return std::nullopt;
    const auto drawn = [&](Vec3 point) -> std::optional<Vec2> {
        const Vec3 shown = camera.WorldToScreen(point);
        return shown.z > camera.nearPlane ? std::optional(Plain(camera, Vec2(shown))) : std::nullopt;
    };
    // Along the way, from her feet: the points in sight, with how far along each lies.
    std::vector<std::pair<float, Vec3>> passed;
    std::optional<Rect> under; // the tab that it goes under
    float entered = 0;
    float along = 0;
    for (std::size_t corner = 1; corner < trail.size(); ++corner) {
        const Vec3 from = trail[corner - 1];
        const float piece = glm::distance(from, trail[corner]);
        for (float at = 0; at < piece; at += kWayStep) {
            const Vec3 point = glm::mix(from, trail[corner], at / piece);
            const auto shown = drawn(point);
            if (!shown || !inner.Contains(*shown)) {
                if (!under)
                    return std::nullopt; // out of sight at the edge, as it should go
                std::optional<Rect> way;
                for (const auto& [where, each] : passed) {
                    if (where < entered - kStretchBeforeATab)
                        continue;
                    for (const Vec3& side : {kRight, kForward}) {
                        for (const float off : {-kChevronRoom, kChevronRoom}) {
                            if (const auto dot = drawn(each + side * off))
                                way = way ? Rect{glm::min(way->min, *dot), glm::max(way->max, *dot)} : Rect{*dot, *dot};
                        }
                    }
                }
                return way ? std::optional(WayIntoATab{*under, *way}) : std::nullopt;
            }
            passed.emplace_back(along + at, point);
            if (!under) {
                for (const Rect& tab : tabs) {
                    if (tab.Contains(*shown)) {
                        under = tab;
                        entered = along + at;
                    }
                }
            }
        }
        along += piece;
    }
    return std::nullopt; // the goal lies on the screen after all
}

/// Where a pad's face is drawn, in pixels.
std::optional<Rect> PadFrame(const Camera& camera, const PadOnOffer& pad) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const Vec3 face = pad.GetObject().Position() + kUp * PadOnOffer::kTop;
    if (!AddProjected(camera, SquareRound(face, pad.halfWidth), rect))
        return std::nullopt;
    return rect;
}

/// How much of `rect`, moved by `shift`, lies off `inner` or over any of `kept`, in square pixels.
float CoveredAt(const Rect& rect, Vec2 shift, std::span<const Rect> kept, const Rect& inner) {
    const auto area = [](const Rect& each) { return each.IsEmpty() ? 0 : each.Size().x * each.Size().y; };
    const Rect placed{rect.min + shift, rect.max + shift};
    float covered = area(placed) - area(placed.Intersection(inner));
    for (const Rect& each : kept)
        covered += area(placed.Intersection(each));
    return covered;
}

} // namespace

std::optional<Rect> GuideGoalFrame(const Camera& camera) {
    const ArrowGuiderPresenter* guide = ArrowGuiderPresenter::Find();
    const std::optional<Vec3> target = guide ? guide->Target() : std::nullopt;
    if (!target)
        return std::nullopt;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    if (!AddProjected(camera, SquareRound(*target, kGuideRingRim), rect))
        return std::nullopt;
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        if (!pad || !pad->Holds(*target))
            continue;
        const Vec3 face = pad->GetObject().Position() + kUp * PadOnOffer::kTop;
        if (!AddProjected(camera, SquareRound(face, pad->halfWidth), rect))
            return std::nullopt;
    }
    return rect;
}

GoalInFrame::Framing GoalInFrame::Wanted(const Camera& camera) const {
    if (!FollowsTheAvatar(camera.GetObject()))
        return {};
    const Vec2 size = Service<Screen>().Size();
    const Rect screen{Vec2(0), size};
    const Rect inner = screen.Expanded(-kRoomFromEdge * ScreenCanvas::PixelsPerUnit());
    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Rect> clear;
    for (const Rect& rect : HudRects(true))
        clear.push_back(rect.Expanded(kRoomFromHud * pixels));
    const auto goal = GuideGoalFrame(camera);
    // The pad she walks towards, where it is not the goal's own, and only while it is on the screen.
    const ArrowGuiderPresenter* guide = ArrowGuiderPresenter::Find();
    const std::optional<Vec3> target = guide ? guide->Target() : std::nullopt;
    std::optional<Rect> pad;
    if (const PadOnOffer* headed = headedFor_.Get();
        headed && !(target && headed->Holds(*target)) && PanelsBelow(screen).empty()) {
        if (const auto drawn = PadFrame(camera, *headed)) {
            const Rect centred = Plain(camera, *drawn);
            if (screen.Contains(centred.Center()))
                pad = centred;
        }
    }
    const float reach = kMostLean * pixels;
    // The other pads on offer in sight that a tab at the side of the screen covers, as the scooter's tab covered the
    // pad beside the chevrons: they are leant out from under it too, where that leaves what the lean is for as clear.
    std::vector<Rect> underTabs;
    if (PanelsBelow(screen).empty()) {
        std::vector<Rect> tabs = HudSideTabs();
        for (Rect& tab : tabs)
            tab = tab.Expanded(kRoomFromHud * pixels);
        for (const Ref<const PadOnOffer>& each : PadOnOffer::Shown()) {
            if (!each || each.Get() == headedFor_.Get() || (target && each->Holds(*target)))
                continue;
            const auto drawn = PadFrame(camera, *each);
            if (!drawn)
                continue;
            const Rect centred = Plain(camera, *drawn);
            if (inner.Contains(centred.Center()) &&
                std::ranges::any_of(tabs, [&](const Rect& tab) { return !centred.Intersection(tab).IsEmpty(); }))
                underTabs.push_back(centred);
        }
    }
    // `lean` as it is for `kept`, or one that takes the pads under the tabs out from under them as well and leaves
    // `kept` as clear.
    const auto andOffTheTabs = [&](Vec2 lean, std::span<const Rect> kept) {
        if (underTabs.empty())
            return lean;
        std::vector<Rect> all(kept.begin(), kept.end());
        all.insert(all.end(), underTabs.begin(), underTabs.end());
        const Vec2 forAll = LeastWayOff(all, clear, inner, reach);
        const auto coveredOf = [&](Vec2 shift) {
            float covered = 0;
            for (const Rect& each : kept)
                covered += CoveredAt(each, shift, clear, inner);
            return covered;
        };
        return coveredOf(forAll) <= coveredOf(lean) + 0.01f ? forAll : lean;
    };
    const auto forThePad = [&] {
        if (!pad)
            return andOffTheTabs(Vec2(0), {});
        return andOffTheTabs(LeastWayOff(*pad, clear, inner, reach), std::span(&*pad, 1));
    };
    if (!goal)
        return {forThePad()};
    // Where it would be drawn plain.
    const Rect centred = Plain(camera, *goal);
    if (const std::vector<Rect> panels = PanelsBelow(screen); !panels.empty()) {
        // She stays above the panel, and so does where she goes next: the goal where it fits beside her, or else the
        // way she sets out on.
        const auto figure = AvatarOnScreen(camera);
        if (!figure)
            return {};
        const Rect her = Plain(camera, *figure);
        const float reach = kMostLeanOverPanel * pixels;
        // Drawn smaller only where they do not fit at its size, and no smaller than they need, with as much room over
        // her hat as fits there, and leant aside only as far as brings back the rim of a goal whose middle is drawn
        // between the screen's sides: the booth where the guide sent her on from the nest's doorstep lay below her and
        // to the right, just too far off to stand above its panel with her. A goal farther off to the side is the
        // chevrons' to lead to.
        for (float zoom = 1; zoom >= kSmallestOverPanel - kZoomStep / 2; zoom -= kZoomStep) {
            for (const float room : {kRoomsOverHer[0], kRoomsOverHer[1], 0.0f}) {
                std::array both{Zoomed(her, zoom, size), Zoomed(centred, zoom, size)};
                both[0].max.y += room * pixels;
                const float middle = both[1].Center().x;
                const float aside = middle > screen.min.x && middle < screen.max.x ? kMostLean * pixels : 0;
                if (const auto way = WayClear(both, panels, clear, inner, reach, aside))
                    return {*way, zoom, true};
            }
        }
        const std::vector<Vec3> trail = GuideTrail();
        // No farther than the chevrons run: beyond them nothing of the way is drawn.
        const float whole = std::min(LengthOf(trail), kGuideChevronsReach);
        const auto setOutClear = [&](float length, float roomOverHer) {
            Rect setOut = her;
            setOut.max.y += roomOverHer * pixels;
            if (const auto stretch = FirstStretch(camera, trail, length))
                Grow(setOut, *stretch);
            return WayClear({&setOut, 1}, panels, clear, inner, reach);
        };
        for (const float room : kRoomsOverHer) {
            for (float length = std::max(whole, kShortestStretch); length >= kShortestStretch; length -= kStretchStep) {
                if (const auto way = setOutClear(length, room))
                    return {*way, 1, true};
            }
        }
        if (const auto way = setOutClear(kShortestStretch, 0))
            return {*way, 1, true};
        // Nothing fits above it: the picture stays as it is.
        return {};
    }
    // Only while it is on the screen: one far off is the chevrons' to lead to, and where their way runs under a tab at
    // the side of the screen, the picture leans it out from under the tab, so that it goes out of sight at the edge:
    // the scooter's tab hid where the guide's pointer pointed on along the way.
    if (!screen.Contains(centred.Center())) {
        std::vector<Rect> tabs = HudSideTabs();
        for (Rect& tab : tabs)
            tab = tab.Expanded(kRoomFromHud * pixels);
        const auto into = FindWayIntoATab(camera, inner, tabs);
        if (!into)
            return {forThePad()};
        // Up or down past the tab: aside, the way would still run on under it beyond the edge of what was in sight.
        std::optional<Vec2> forWay;
        float least = 0;
        for (const float up : {into->tab.max.y - into->way.min.y, into->tab.min.y - into->way.max.y}) {
            if (std::abs(up) > reach)
                continue;
            const float covered = CoveredAt(into->way, {0, up}, clear, inner);
            if (!forWay || covered < least - 0.01f ||
                (covered <= least + 0.01f && std::abs(up) < std::abs(forWay->y))) {
                forWay = Vec2(0, up);
                least = covered;
            }
        }
        if (!forWay)
            return {forThePad()};
        return {andOffTheTabs(*forWay, std::span(&into->way, 1))};
    }
    const Vec2 forGoal = LeastWayOff(centred, clear, inner, reach);
    if (!pad)
        return {andOffTheTabs(forGoal, std::span(&centred, 1))};
    // The pad she walks to as well, where that leaves the goal as clear as it is on its own.
    const std::array both{centred, *pad};
    const Vec2 forBoth = LeastWayOff(both, clear, inner, reach);
    if (CoveredAt(centred, forBoth, clear, inner) <= CoveredAt(centred, forGoal, clear, inner) + 0.01f)
        return {andOffTheTabs(forBoth, both)};
    return {andOffTheTabs(forGoal, std::span(&centred, 1))};
}

void GoalInFrame::FollowHeading(const Camera& camera) {
    const Object* root = camera.GetObject().Parent();
    if (!root || !FollowsTheAvatar(camera.GetObject())) {
        lastFeet_.reset();
        headedFor_ = {};
        return;
    }
    const Vec3 feet = root->Position();
    const std::optional<Vec3> before = std::exchange(lastFeet_, feet);
    // One bought is gone; one she stands on is where she has got to.
    if (headedFor_ && !headedFor_->GetObject().IsActive())
        headedFor_ = {};
    if (headedFor_ && headedFor_->Holds(feet))
        return;
    Vec3 way = before ? feet - *before : Vec3(0);
    way.y = 0;
    const float seconds = Time::Delta();
    // Standing still, or nearly, she keeps to the pad she walked towards; put down elsewhere, she walked nowhere.
    if (seconds <= 0 || glm::length(way) < kMovingSpeed * seconds)
        return;
    if (glm::length(way) > kMostSpeed * seconds) {
        headedFor_ = {};
        return;
    }
    way = glm::normalize(way);
    const float cone = std::cos(glm::radians(kHeadingCone));
    const PadOnOffer* nearest = nullptr;
    float nearestDistance = kHeadingReach;
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        if (!pad)
            continue;
        Vec3 there = pad->GetObject().Position() - feet;
        there.y = 0;
        const float distance = glm::length(there);
        if (pad->Holds(feet) ||
            (distance <= nearestDistance && distance > 0 && glm::dot(there / distance, way) >= cone)) {
            nearest = pad.Get();
            nearestDistance = pad->Holds(feet) ? 0 : distance;
        }
    }
    headedFor_ = nearest ? Ref<const PadOnOffer>(*nearest) : Ref<const PadOnOffer>();
}

void GoalInFrame::Update() {
    Camera* camera = GetObject().Get<Camera>();
    if (!camera)
        return;
    FollowHeading(*camera);
    const Vec2 size = Service<Screen>().Size();
    const Framing wanted = Wanted(*camera);
    const Vec2 leant = camera->lensShift * size;
    const Vec2 way = wanted.lean - leant;
    // Making way for a panel as it rises, quickly; back, as the panel goes or shrinks from its pop, at the usual pace.
    const bool makesWay = wanted.forAPanel && glm::length(wanted.lean) > glm::length(leant);
    const float step = (makesWay ? kLeanSpeedOverPanel : kLeanSpeed) * ScreenCanvas::PixelsPerUnit() * Time::Delta();
    camera->lensShift = (glm::length(way) <= step ? leant + way : leant + glm::normalize(way) * step) / size;
    const bool shrinks = wanted.forAPanel && wanted.zoom < camera->lensZoom;
    const float zoomStep = (shrinks ? kZoomSpeedOverPanel : kZoomSpeed) * Time::Delta();
    camera->lensZoom = std::abs(wanted.zoom - camera->lensZoom) <= zoomStep
                           ? wanted.zoom
                           : camera->lensZoom + std::copysign(zoomStep, wanted.zoom - camera->lensZoom);
}

} // namespace Content
