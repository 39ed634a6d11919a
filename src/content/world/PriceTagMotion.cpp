#include "content/world/PriceTagMotion.h"

#include "content/facilities/CardPlacement.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Frames.h"
#include "content/ui/layouts/Hud.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Rect.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace Content {

using namespace Engine;

namespace {

constexpr float kRestHeight = 1.9f;
constexpr float kLiftedHeight = 5.4f;
constexpr float kLiftSeconds = 0.18f;
constexpr float kPopSeconds = 0.35f;
constexpr float kBobHeight = 0.13f;
constexpr double kBobSpeed = 3;        // radians a second
constexpr float kThinnedAlpha = 0.15f; // the bubble: the avatar shows through it as through nothing
constexpr float kFadeSpeed = 5;        // alpha a second
constexpr float kOnHerHat = 8;         // canvas units over the tip of her hat where a tag sits on it, past its bob
// Drawn over the other tags, the cards and the flying coins while it is paid into: the price counting down is what she
// watches, and beside another board's pad the neighbour's tag half covered it as it glided aside.
constexpr int kOverTheOthers = 2;
// Canvas units on the screen.
constexpr float kEdgeRoom = 10;      // kept between a tag and the screen's edge; the HUD's is `kClearOfHud`
constexpr float kFarthest = 230;     // a tag slides no farther from its board, so that it still reads as the board's
constexpr float kStrayShare = 0.75f; // of its width, farther from its pad than it rests: not by it
constexpr float kSlideSpeed = 700;   // units a second, so that it never jumps
// Between neighbouring tags: the soft shadow under a bubble reaches some 11 below it, and two tags nearer than that,
// as a "300" under the "310" beside it, read as one tucked under the other.
constexpr float kTagGap = 18;
constexpr float kMarkGap = 4;         // between a tag and another board's pad, or what can be dug
constexpr float kLeanSpeed = 900;     // units a second, so that a tag glides aside
constexpr float kOverTagCost = 4;     // times what covering a mark costs a crowded tag, of covering another tag
constexpr float kKeepLeaning = 0.25f; // of the way between where it leans and a new lean, that a new lean costs more
constexpr float kPointersOwn = 2.5f;  // how near the guide's goal a board is when the goal is its own, in the park
constexpr float kGoalRoom = 80;       // canvas units across the place that the guide points at, as a dig's ring
constexpr int kPlacingPasses = 24; // each halves what is left of an overlap that the HUD or the edge holds on one side
constexpr int kTailSamples = 16;   // points along the way from a tag's tail to its pad, tested against what lies there
constexpr float kTailCornerShare = 0.18f; // of a tag's width, how near a corner its tail hangs at the most
constexpr float kTailAtRest = 0.2f;       // of a tag's height, how far below it its tail reaches, unstretched
constexpr float kTailRoom = 8;            // canvas units on the screen: half the width of a tail where it leaves a tag
constexpr float kAtRest = 0.5f;           // canvas units: a lean no longer than this leaves a tag where it rests
constexpr float kTouching = 8;  // canvas units on the screen, nearer its own pad than it rests: it still touches it
constexpr float kNearerPad = 4; // canvas units on the screen, that another pad must lie farther off than its own
constexpr float kLeftOver = 1;  // square units of what the passes leave of an overlap
constexpr int kMostStacked = 8; // tags and marks that a tag stacks over, above its own pad
/// How far the camera comes from where a tag's place was chosen before it is chosen again: about a third of the width
/// of what the screen shows of the park, so that the tags hold still while she walks up to one, and a tag held longer
/// does not come to stand off its pad as the view of it changes.
constexpr float kChosenAgainAfter = 8;
constexpr float kPoppedUp = 0.01f; // of its scale, from its full size
/// Canvas units that a tag keeps from the buttons in the bottom corners of the screen, past `kClearOfHud`: just over
/// one, with its tail down at its pad behind the button, it read as the button's label, as a "Lv6" over the dinosaur
/// book.
constexpr float kBesideCornerButton = 70;
constexpr float kBottomCorners = 0.25f; // of the screen's height, from its foot: where those buttons stand

std::vector<Ref<PriceTagMotion>>& Tags() {
    static std::vector<Ref<PriceTagMotion>> tags;
    return tags;
}

Roster<KeptFromTags>& Marks() {
    static Roster<KeptFromTags> marks;
    return marks;
}

Roster<const LockedPad>& LockedPads() {
    static Roster<const LockedPad> pads;
    return pads;
}

Roster<const StatueHead>& StatueHeads() {
    static Roster<const StatueHead> heads;
    return heads;
}

/// Where a board's pad is drawn on the screen, in pixels: the square of its face, `halfWidth` to its rim.
std::optional<Rect> PadOnScreen(const Camera& camera, const Object& pad, float halfWidth) {
    const Vec3 middle = pad.Position() + kUp * PadOnOffer::kTop;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec3 point = camera.WorldToScreen(middle + Vec3(corner.x, 0, corner.y) * halfWidth);
        if (point.z <= camera.nearPlane)
            return std::nullopt;
        rect = {glm::min(rect.min, Vec2(point)), glm::max(rect.max, Vec2(point))};
    }
    return rect;
}

/// Where the place that the guide points at shows on the screen, in pixels: the room round its middle, and all of the
/// ring that it lays round it. A tag that kept off the room alone stood over the side of the ring, and of the little
/// find that it ringed by the burger stand.
std::optional<Rect> GoalOnScreen(const Camera& camera, Vec3 goal) {
    const Vec3 middle = camera.WorldToScreen(goal);
    if (middle.z <= camera.nearPlane)
        return std::nullopt;
    Rect room = Rect::FromCenter(Vec2(middle), Vec2(kGoalRoom * ScreenCanvas::PixelsPerUnit()));
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
        const Vec3 rim = camera.WorldToScreen(goal + way * kGuideRingRim);
        if (rim.z > camera.nearPlane)
            room = {glm::min(room.min, Vec2(rim)), glm::max(room.max, Vec2(rim))};
    }
    return room;
}

/// The buttons in the bottom corners of the screen, in canvas units.
std::vector<Rect> CornerButtons() {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Rect> corners;
    for (const Rect& rect : HudButtons()) {
        if (rect.max.y < Service<Screen>().Size().y * kBottomCorners)
            corners.push_back({rect.min / pixels, rect.max / pixels});
    }
    return corners;
}

/// What of the HUD the tags keep off, with the room kept round it, in canvas units.
std::vector<Rect> KeptByTags() {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Rect> kept;
    for (const Rect& rect : HudRects(true))
        kept.push_back(Rect{rect.min / pixels, rect.max / pixels}.Expanded(kClearOfHud));
    for (const Rect& rect : CornerButtons())
        kept.push_back(rect.Expanded(kClearOfHud + kBesideCornerButton));
    return kept;
}

/// Which way of the two `mine` gives way along one axis: away from the other, and by where they stand in a tie.
float Away(float mine, float theirs, float mineInWorld, float theirsInWorld) {
    if (mine != theirs)
        return mine > theirs ? 1 : -1;
    return mineInWorld >= theirsInWorld ? 1 : -1;
}

/// Whether `rect` lies within `room`, or as good as: a tag slid to the edge of the room may end a hair beyond it.
bool IsWithin(const Rect& rect, const Rect& room) {
    constexpr float kHair = 0.5f; // canvas units
    return rect.Intersection(room.Expanded(kHair)) == rect;
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

/// How far apart two rects are on the screen, 0 where they touch or overlap.
float Gap(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

/// Whether a pad drawn at `pad` is seen, on the `screen` and not under the HUD (`kept`, with the room kept round it):
/// no tag reads as the price of one that is not, nor keeps by it.
bool IsSeen(const Rect& pad, std::span<const Rect> kept, const Rect& screen) {
    const Vec2 middle = pad.Center();
    return screen.Contains(middle) &&
           std::ranges::none_of(kept, [&](const Rect& rect) { return rect.Expanded(-kClearOfHud).Contains(middle); });
}

/// Whether a tag drawn at `placed` lies nearer `own`, its pad, than any of `otherPads`, so that it reads as its price.
bool ReadsAsOwn(const Rect& placed, const Rect& own, std::span<const Rect> otherPads) {
    const float mine = Gap(placed, own);
    return std::ranges::none_of(otherPads, [&](const Rect& pad) { return Gap(placed, pad) < mine + kNearerPad; });
}

/// Whether a tag that rests at `rest` and leans by `lean` stands more than `kStrayShare` of its width farther from its
/// own pad, drawn at `own`, than it rests: it no longer reads as that pad's price.
bool Strays(const Rect& rest, Vec2 lean, const Rect& own) {
    return Gap(Moved(rest, lean), own) > Gap(rest, own) + kStrayShare * rest.Size().x;
}

/// Of its height, farther from its pad than it rests: a tag hangs clear of its pad.
constexpr float kHangsOffShare = 0.5f;

/// Whether a tag that rests at `rest` and leans by `lean` hangs clear of its own pad, drawn at `own`: more than
/// `kHangsOffShare` of its height farther from it than it rests, with the ground bare between them.
bool HangsOffItsPad(const Rect& rest, Vec2 lean, const Rect& own) {
    return Gap(Moved(rest, lean), own) > Gap(rest, own) + kHangsOffShare * rest.Size().y;
}

/// Whether `rect` lies across the way that the tail of a tag drawn at `tag` points along to `home`, its own pad: from
/// the edge that faces its pad, clear of the corners, to the pad. What lies there stands between the tag and its pad,
/// and the tag reads as its price.
bool TailMeets(const Rect& tag, Vec2 home, const Rect& rect) {
    const Vec2 half = tag.Size() / 2.0f;
    const Vec2 middle = tag.Center();
    const Vec2 toHome = home - middle;
    const bool onSide = std::abs(toHome.x) * half.y > std::abs(toHome.y) * half.x;
    const float inset = kTailCornerShare * tag.Size().x;
    const Vec2 root =
        onSide ? Vec2(toHome.x > 0 ? tag.max.x : tag.min.x, middle.y)
               : Vec2(std::clamp(home.x, tag.min.x + inset, tag.max.x - inset), toHome.y > 0 ? tag.max.y : tag.min.y);
    if (tag.Contains(home))
        return false;
    for (int sample = 1; sample <= kTailSamples; ++sample) {
        if (rect.Contains(glm::mix(root, home, static_cast<float>(sample) / kTailSamples)))
            return true;
    }
    return false;
}

/// Whether `mark` lies between a tag drawn at `tag` and its own pad drawn at `pad`, below it, across the way its tail
/// runs down to the pad, as a doorstep just above a pad does: the tag reads as the mark's price.
bool TailRunsDownAcross(const Rect& tag, const Rect& pad, const Rect& mark) {
    return mark.min.y >= pad.max.y - kTouching && mark.max.y <= tag.min.y + kTouching &&
           TailMeets(tag, pad.Center(), mark);
}

/// Marks the pad of `goalsOwn`, the tag of the board that the guide points at, as the goal: that tag keeps off it too.
void MarkTheGoal(std::span<TagMark> marks, std::ptrdiff_t goalsOwn) {
    for (TagMark& each : marks)
        each.isGoal = goalsOwn >= 0 && each.owner == goalsOwn && each.isPad;
}

/// What the other tags keep off round the avatar on a board whose tag is lifted over her head, `lifted` as those stand:
/// her figure with them over it, and the room over them, where another would stack on them, as wide as they are kept
/// from the others. Beside her figure, below them, a tag keeps from them only as from any other tag: kept that far from
/// her figure too, the tag of the board beside hers by the burger stand leant on into the shadow of its other
/// neighbour.
std::vector<Rect> RoomOverHead(const Rect& figure, std::span<const Rect> lifted) {
    if (lifted.empty())
        return {figure};
    Rect column = figure;
    Rect above{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Rect& rect : lifted) {
        const Rect clear = rect.Expanded(kTagGap); // as the lifted tag is kept
        column.min = glm::min(column.min, rect.min);
        column.max = {std::max(column.max.x, rect.max.x),
                      std::max(column.max.y, clear.max.y) + 2 * (rect.Size().y + kTagGap)};
        above = {glm::min(above.min, Vec2(clear.min.x, rect.max.y)), glm::max(above.max, clear.max)};
    }
    above.max.y = column.max.y;
    return {column, above};
}

} // namespace

Vec2 ClearSlide(const Rect& tag, std::span<const Rect> kept, const Rect& screen, Vec2 now, std::span<const Rect> marks,
                std::span<const Rect> giants) {
    std::vector<Rect> near;
    for (const Rect& rect : kept) {
        if (!tag.Expanded(kFarthest).Intersection(rect).IsEmpty())
            near.push_back(rect);
    }
    const float area = tag.Size().x * tag.Size().y;
    const float onScreen = Overlap(tag, screen);
    const Rect inside = screen.Expanded(-kEdgeRoom);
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
        // And just off the marks by it: held by the edge, it leans off none of them after, as off the place that the
        // guide points at.
        for (const Rect& rect : marks) {
            if (tag.Expanded(kFarthest).Intersection(rect).IsEmpty())
                continue;
            across.insert(across.end(), {rect.max.x - tag.min.x, rect.min.x - tag.max.x});
            along.insert(along.end(), {rect.max.y - tag.min.y, rect.min.y - tag.max.y});
        }
    }
    const auto coveredAt = [&](Vec2 slide) {
        const Rect placed{tag.min + slide, tag.max + slide};
        float covered = isCut ? area - Overlap(placed, inside) : std::max(0.0f, onScreen - Overlap(placed, screen));
        for (const Rect& rect : near)
            covered += Overlap(placed, rect);
        return covered;
    };
    // Where it rests clear of the HUD it does not slide: leaning takes it off the marks, and off the other tags too.
    if (coveredAt(Vec2(0)) <= 0)
        return Vec2(0);
    // Slid out of the HUD's way or in from the edge, it is held there, and leans off nothing after: it keeps off a
    // shop's roof giant as it does off the HUD. A "Lv6" under a side tab slid in from the edge onto the juice bar's
    // giant, which cost it less than the way up past it.
    std::vector<Rect> giantsNear;
    for (const Rect& rect : giants) {
        if (tag.Expanded(kFarthest).Intersection(rect).IsEmpty())
            continue;
        giantsNear.push_back(rect);
        across.insert(across.end(), {rect.max.x - tag.min.x, rect.min.x - tag.max.x});
        along.insert(along.end(), {rect.max.y - tag.min.y, rect.min.y - tag.max.y});
    }
    const auto clearedAt = [&](Vec2 slide) {
        const Rect placed{tag.min + slide, tag.max + slide};
        float covered = coveredAt(slide);
        for (const Rect& rect : giantsNear)
            covered += Overlap(placed, rect);
        return covered;
    };
    Vec2 best(0);
    float bestCost = std::numeric_limits<float>::max();
    for (const float x : across) {
        for (const float y : along) {
            const Vec2 slide(x, y);
            if (glm::length(slide) > kFarthest)
                continue;
            const Rect placed{tag.min + slide, tag.max + slide};
            const float covered = clearedAt(slide);
            float marked = 0;
            for (const Rect& rect : marks)
                marked += Overlap(placed, rect);
            const float cost = covered / area * 4 * kFarthest + marked / area * kFarthest + glm::length(slide) +
                               0.5f * glm::length(slide - now);
            if (cost < bestCost) {
                bestCost = cost;
                best = slide;
            }
        }
    }
    return best;
}

Vec2 ByOwnPad(const Rect& rest, Vec2 lean, const Rect& own, std::span<const Rect> otherPads, std::span<const Rect> kept,
              std::span<const Rect> clear, const Rect& screen, std::span<const Rect> keptOff, bool keepsOffOwn) {
    const Rect inside = screen.Expanded(-kEdgeRoom);
    const float inset = kTailCornerShare * rest.Size().x + kTailRoom;
    // Over it, or straight above it as near as it rests, its tail on the pad, or beside it at its height: not off by a
    // corner, where it reads as the price of what lies beside it.
    const float reach = std::max(0.0f, rest.min.y - own.max.y) + kTouching;
    const auto touches = [&](Vec2 way) {
        const Rect placed = Moved(rest, way);
        const Vec2 shared = glm::min(placed.max, own.max) - glm::max(placed.min, own.min);
        const Vec2 apart = glm::max(placed.min - own.max, own.min - placed.max);
        return Overlap(placed, own) > 0 || (shared.x >= inset && apart.y <= reach) ||
               (shared.y > 0 && apart.x <= kMarkGap + kTouching);
    };
    const auto hidden = [&](Vec2 way) {
        const Rect placed = Moved(rest, way);
        float area = std::max(0.0f, Overlap(rest, inside) - Overlap(placed, inside));
        for (const Rect& rect : kept)
            area += Overlap(placed, rect);
        return area;
    };
    const auto overOwn = [&](Vec2 way) { return keepsOffOwn ? Overlap(Moved(rest, way), own) : 0.0f; };
    const auto covered = [&](Vec2 way) {
        float area = overOwn(way);
        for (const Rect& rect : clear)
            area += Overlap(Moved(rest, way), rect);
        return area;
    };
    // Not where it lies over what it keeps off, as a doorstep beside its pad that the edge of the screen held it over:
    // it would stand there on some frames and beside its pad on others, and glide across the doorstep each time.
    const auto isOff = [&](Vec2 way) {
        return std::ranges::all_of(keptOff,
                                   [&](const Rect& rect) { return Overlap(Moved(rest, way), rect) <= kLeftOver; });
    };
    // Nor where its tail runs down across one of them, as across the doorstep of the shop whose pad lies before it:
    // it read as that doorstep's price, and stood well away from its own pad.
    const auto tailAcross = [&](Vec2 way) {
        return std::ranges::any_of(keptOff,
                                   [&](const Rect& rect) { return TailRunsDownAcross(Moved(rest, way), own, rect); });
    };
    // Nor, of two places that cover as much, where its tail runs across another pad on the way to its own, as the
    // "380" beside the burger stand's did across the "580"'s.
    const auto tailMeets = [&](Vec2 way) {
        return std::ranges::any_of(keptOff, [&](const Rect& rect) {
            return TailMeets(Moved(rest, way), own.Center(), rect.Expanded(kTailRoom));
        });
    };
    // Where the passes leave it, unless its tail runs across another pad there: stood just beside the pad of the board
    // behind, level with it, the burger stand's "380" put its tail out across that pad's corner to its own below.
    if (ReadsAsOwn(Moved(rest, lean), own, otherPads) && touches(lean) && isOff(lean) && !tailAcross(lean) &&
        !tailMeets(lean) && overOwn(lean) <= kLeftOver)
        return lean;
    // Over it, at the height where it rests, from over its middle to over a corner, its tail still on the pad; and
    // beside it, from level with its top to level with its bottom, or half above or below it.
    std::vector<float> across{own.Center().x - rest.Center().x, own.min.x + inset - rest.max.x,
                              own.max.x - inset - rest.min.x, lean.x};
    std::vector<float> along{own.max.y - rest.max.y, own.Center().y - rest.Center().y, own.min.y - rest.min.y,
                             own.Center().y - rest.min.y, own.Center().y - rest.max.y};
    // And just off what stands by the pad, along the way it slides there.
    const Rect near = own.Expanded(std::max(rest.Size().x, rest.Size().y));
    for (const std::span<const Rect> each : {kept, clear}) {
        for (const Rect& rect : each) {
            if (rect.Intersection(near).IsEmpty())
                continue;
            across.insert(across.end(), {rect.min.x - rest.max.x, rect.max.x - rest.min.x});
            along.insert(along.end(), {rect.min.y - rest.max.y, rect.max.y - rest.min.y});
        }
    }
    // Of these, those that touch the pad: where it cannot, it stays where it leans or rests, or stacks.
    std::vector<Vec2> ways{lean, Vec2(0)};
    const auto consider = [&](Vec2 way) {
        if (touches(way))
            ways.push_back(way);
    };
    for (const float x : across) {
        consider({x, 0});
        consider({x, lean.y});
        // Just above the pad that the guide points at, its tail down to it.
        if (keepsOffOwn)
            consider({x, own.max.y + kMarkGap - rest.min.y});
    }
    for (const float x : {own.min.x - kMarkGap - rest.max.x, own.max.x + kMarkGap - rest.min.x}) {
        for (const float y : along)
            consider({x, y});
    }
    // Over the pad itself, where nothing else is clear, as between the buttons in the bottom corners of the screen
    // below a doorstep: level with its middle, where over its middle it shows no tail, or with its top, from over its
    // middle to over a corner or just off what stands by it.
    std::vector<Vec2> overPad;
    for (const float x : across) {
        for (const float y : {own.Center().y - rest.Center().y, own.max.y - rest.max.y}) {
            if (touches({x, y}) && std::ranges::find(ways, Vec2(x, y)) == ways.end())
                overPad.emplace_back(x, y);
        }
    }
    ways.insert(ways.end(), overPad.begin(), overPad.end());
    // Stacked straight above it, over whatever stands there.
    Vec2 stacked(own.Center().x - rest.Center().x, 0);
    for (int step = 0; step < kMostStacked; ++step) {
        const Rect placed = Moved(rest, stacked);
        const auto under = std::ranges::find_if(clear, [&](const Rect& rect) { return Overlap(placed, rect) > 0; });
        if (under == clear.end())
            break;
        stacked.y += under->max.y - placed.min.y;
    }
    ways.push_back(stacked);
    // Clear of the HUD and on the screen first, then what reads as its own pad's, what covers least, what does not run
    // its tail down across a doorstep, what stands by its pad rather than over it, touches its pad, and lies nearest
    // where it leans.
    const auto least = [](float area) { return area <= kLeftOver ? 0 : area; };
    const auto rank = [&](Vec2 way) {
        return std::tuple(least(hidden(way)), !ReadsAsOwn(Moved(rest, way), own, otherPads), least(covered(way)),
                          tailAcross(way), tailMeets(way), std::ranges::find(overPad, way) != overPad.end(),
                          !touches(way), glm::length(way - lean));
    };
    const Vec2 best = *std::ranges::min_element(ways, {}, rank);
    const bool isStacked =
        !ReadsAsOwn(Moved(rest, best), own, otherPads) && least(hidden(stacked)) <= least(hidden(best));
    return isStacked ? stacked : best;
}

TagPlace ByItsPad(const Rect& rest, Vec2 lean, const std::optional<Rect>& own, std::span<const Rect> giants,
                  std::span<const Rect> tags, std::span<const Rect> clear, std::span<const Rect> kept,
                  const std::optional<Rect>& screen) {
    const bool isStray = own && Strays(rest, lean, *own);
    TagPlace place{isStray ? Vec2(0) : lean, isStray};
    // Where its own pad lies behind a shop's roof giant, as by the burger stand, it may find no place by its pad off
    // the giant; so too where its tail, on the way to its pad, goes up through another tag, as where two slid out from
    // under the counters stand one under the other.
    const Rect at = Moved(rest, place.lean);
    const auto tailMeets = [&](const Rect& rect) {
        return own && TailMeets(at, own->Center(), rect.Expanded(kTailRoom));
    };
    place.isCrowded =
        place.isCrowded ||
        std::ranges::any_of(giants,
                            [&](const Rect& giant) { return Overlap(at, giant) > kLeftOver || tailMeets(giant); }) ||
        std::ranges::any_of(tags, tailMeets) ||
        std::ranges::any_of(tags, [&](const Rect& tag) { return Overlap(at, tag) > kLeftOver; });
    if (!place.isCrowded || !own)
        return place;
    // It stays whole, a board on offer always reads as one that takes coins: of where it leans, where it rests, and
    // stacked straight above its own pad over what stands there, its tail running straight down to it, it takes the
    // place that covers least, clear of the HUD and on the screen.
    std::vector<Rect> above;
    for (const Rect& tag : tags)
        above.push_back(tag.Expanded(kTagGap));
    const std::size_t tagsAbove = above.size();
    for (const Rect& giant : giants)
        above.push_back(giant.Expanded(kMarkGap));
    for (const Rect& rect : clear)
        above.push_back(rect.Expanded(kMarkGap));
    Vec2 stacked(own->Center().x - rest.Center().x, std::max(0.0f, own->max.y - rest.min.y));
    for (int step = 0; step < kMostStacked; ++step) {
        const Rect placed = Moved(rest, stacked);
        const auto under = std::ranges::find_if(above, [&](const Rect& rect) { return Overlap(placed, rect) > 0; });
        if (under == above.end())
            break;
        stacked.y += under->max.y - placed.min.y;
    }
    const float area = rest.Size().x * rest.Size().y;
    const auto hidden = [&](Vec2 way) {
        const Rect placed = Moved(rest, way);
        float covered = 0;
        for (const Rect& rect : kept)
            covered += Overlap(placed, rect);
        if (screen && IsWithin(rest, *screen))
            covered += area - Overlap(placed, screen->Expanded(-kEdgeRoom));
        return covered <= kLeftOver ? 0 : covered;
    };
    const auto cost = [&](Vec2 way) {
        const Rect placed = Moved(rest, way);
        float covered = 0;
        // Over another tag, it hides a price, or has its own hidden: far worse than standing a little off its pad.
        for (std::size_t each = 0; each < above.size(); ++each)
            covered += Overlap(placed, above[each]) * (each < tagsAbove ? kOverTagCost : 1);
        // Its tail across a giant or a tag hides less of it than the tag would, but still stands between them.
        for (const std::span<const Rect> each : {giants, tags}) {
            for (const Rect& rect : each)
                covered += TailMeets(placed, own->Center(), rect.Expanded(kTailRoom)) ? area / 4 : 0;
        }
        return covered + (Strays(rest, way, *own) ? area : 0);
    };
    std::vector<Vec2> ways{place.lean, lean, stacked};
    // Or just off a tag that it would stand over, beside it, above it, or below it over its own pad, where it still
    // reads as that pad's price.
    for (const Rect& tag : tags) {
        const Rect rect = tag.Expanded(kTagGap);
        if (Overlap(at, rect) <= kLeftOver)
            continue;
        ways.insert(ways.end(), {lean + Vec2(rect.max.x - at.min.x, 0), lean + Vec2(rect.min.x - at.max.x, 0),
                                 lean + Vec2(0, rect.max.y - at.min.y), lean + Vec2(0, rect.min.y - at.max.y)});
    }
    place.lean = *std::ranges::min_element(ways, {}, [&](Vec2 way) { return std::pair(hidden(way), cost(way)); });
    return place;
}

PriceTagMotion::PriceTagMotion(Object& tag, CanvasGroup& fade) : tag_(tag), fade_(fade) {
    if (const auto* canvas = fade.GetObject().Get<WorldCanvas>())
        restingOrder_ = canvas->sortingOrder;
    if (Object* price = fade.GetObject().FindDescendant(kPrice)) {
        price_ = price->Add<CanvasGroup>();
        price_->ignoresParentGroups = true;
    }
    if (Object* tail = fade.GetObject().FindDescendant(kBubbleTail)) {
        tail_ = *tail;
        Widget& widget = Widget::Of(*tail);
        tailAtRest_ = {widget.GetPlacement().anchorMin, widget.AnchoredPosition()};
    }
}

void PriceTagMotion::OnEnable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
    Tags().emplace_back(*this);
    isOnBoard_ = false;
    isStoodOn_ = false;
    slid_ = Vec2(0);
    lean_ = Vec2(0);
    aim_ = Vec2(0);
    Tweens::KillAll(*tag_);
    Tweens::Scale(tag_->SetLocalScale(0), 1, kPopSeconds).Eased(Ease::OutBack);
}

void PriceTagMotion::OnDisable() {
    std::erase_if(Tags(), [this](const Ref<PriceTagMotion>& tag) { return !tag || tag == this; });
}

void PriceTagMotion::Update() {
    // On a locked board nothing counts down: lifted over her head there, as she walked past it to the mound beside
    // it, its "Lv2" stood over what the guide had sent her to dig. It holds its place and thins out over her.
    isStoodOn_ = isOnBoard_ && TakesCoins();
    lift_ = MoveTowards(lift_, isStoodOn_ ? 1.0f : 0.0f, Time::Delta() / kLiftSeconds);
    const float lifted = ApplyEase(Ease::InOutSine, lift_);
    const float height = Lerp(kRestHeight, kLiftedHeight, lifted);
    // Where the board lies sets its phase, so that neighbours do not bob in step.
    bob_ = static_cast<float>(std::sin(Time::Now() * kBobSpeed + GetObject().Position().x));
    if (isStoodOn_ && avatar_ && tag_->Parent())
        overAvatar_ = Flat(Vec3(glm::inverse(tag_->Parent()->WorldMatrix()) * Vec4(avatar_->Position(), 1)));
    // It is placed without its bob, which it takes once the tags are placed: a place chosen from where it has bobbed
    // to would change while nothing else does, and a tag with two ways out of the HUD's way that cost much the same
    // glided from one to the other and back as it bobbed.
    tag_->SetLocalPosition(overAvatar_ * lifted + kUp * height);
    if (auto* canvas = fade_->GetObject().Get<WorldCanvas>())
        canvas->sortingOrder = isStoodOn_ ? restingOrder_ + kOverTheOthers : restingOrder_;
    KeepClearOfHud(tag_->Position());
    // A board on offer shows its price before the avatar steps on it, also one that came under her and takes nothing
    // for a while: the price is what she stays or steps on for. It shows none where it can slide no way clear of the
    // HUD, which would cut its price or its level, as by a board under a button in a corner of the screen.
    // Crowded, it stands whole where it covers least, and it leans off the guide's goal: it thins out only while it
    // truly lies over the avatar, and comes back whole at once, since a thinned tag reads as a locked board's.
    // Over her it thins at once: faded out over a few frames, it was seen whole over her figure. One that the edge
    // would cut goes at once: faded, it would still be seen cut.
    const bool isCut = isCutByEdge_ || isLeantOffEdge_;
    const bool hidesHer = !isHemmedUnderHud_ && !isCut && HidesAvatar();
    const float alpha = isHemmedUnderHud_ || isCut ? 0 : hidesHer ? kThinnedAlpha : 1;
    fade_->alpha = isCut      ? 0
                   : hidesHer ? std::min(fade_->alpha, kThinnedAlpha)
                              : MoveTowards(fade_->alpha, alpha, Time::Delta() * kFadeSpeed);
    // The price thins out with the bubble only down to what still reads plainly, and goes with it when it goes.
    if (price_)
        price_->alpha = std::min(1.0f, fade_->alpha * kReadableAlpha / kThinnedAlpha);
}

void PriceTagMotion::OnTriggerEnter(Collider& avatar) {
    isOnBoard_ = true;
    isStoodOn_ = TakesCoins();
    avatar_ = Ref<Object>(avatar.GetObject());
}

void PriceTagMotion::OnTriggerExit(Collider& /*avatar*/) {
    isOnBoard_ = false;
    isStoodOn_ = false;
    avatar_ = nullptr;
}

bool PriceTagMotion::TakesCoins() const {
    const Object* board = tag_->Parent();
    return std::ranges::none_of(LockedPad::Shown(), [board](const Ref<const LockedPad>& pad) {
        return pad && pad->GetObject().Parent() == board;
    });
}

// All that it covers as it bobs, from where it stands unbobbed: placed so, it bobs clear of the HUD and of the other
// tags, and its place holds while the camera does.
std::optional<Rect> PriceTagMotion::Swept(const Camera& camera) const {
    Object& canvas = fade_->GetObject();
    const Vec3 at = tag_->LocalPosition();
    std::optional<Rect> swept;
    for (const float reach : {-kBobHeight, kBobHeight}) {
        tag_->SetLocalPosition(at + kUp * reach);
        const auto shown = RestingOnScreen(camera, canvas);
        if (!shown) {
            swept.reset();
            break;
        }
        swept = swept ? Rect{glm::min(swept->min, shown->min), glm::max(swept->max, shown->max)} : *shown;
    }
    tag_->SetLocalPosition(at);
    const float pixels = ScreenCanvas::PixelsPerUnit();
    return swept ? std::optional<Rect>(Rect{swept->min / pixels, swept->max / pixels}) : std::nullopt;
}

void PriceTagMotion::KeepClearOfHud(Vec3 resting) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float pixels = ScreenCanvas::PixelsPerUnit();
    Vec2 aim(0);
    // Where it rests before it leans from a neighbour's tag: the lean follows the slide, not the other way round.
    if (const auto shown = GetObject().IsActive() ? RestingOnScreen(*camera, fade_->GetObject()) : std::nullopt) {
        const std::vector<Rect> kept = KeptByTags();
        const Rect screen{Vec2(0), Service<Screen>().Size() / pixels};
        const Rect rest = Swept(*camera).value_or(Rect{shown->min / pixels, shown->max / pixels});
        aim = ClearSlide(rest, kept, screen, slid_, othersMarks_, giants_);
        const Rect slid = Moved(rest, aim);
        // Whole on the screen, or not at all: where no slide within its reach brings it wholly in from the edge, as
        // the tag of a pad that lies well past the edge, it shows none. Cut, "69" of "690" read as a price of its own.
        isCutByEdge_ = Overlap(slid, screen) > 0 && !IsWithin(slid, screen.Expanded(-kEdgeRoom));
        isHemmedUnderHud_ = std::ranges::any_of(HudRects(true), [&](const Rect& rect) {
            return Overlap(slid, Rect{rect.min / pixels, rect.max / pixels}) > kLeftOver;
        });
        // Nor does it show while its own pad lies under a button in a bottom corner: pointing down at it there, it
        // reads as that button's label, and the player sees no pad to step on until she has walked on towards it.
        const std::vector<Rect> corners = CornerButtons();
        isHemmedUnderHud_ = isHemmedUnderHud_ || (ownPad_ && std::ranges::any_of(corners, [&](const Rect& rect) {
                                                      return rect.Expanded(kClearOfHud).Contains(ownPad_->Center());
                                                  }));
    } else {
        isHemmedUnderHud_ = false;
        isCutByEdge_ = false;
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

// The tags are placed together, once a frame, so that a tag hemmed in by the HUD or by two neighbours still gets room.
void PriceTagMotion::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    static long placedFrame = -1;
    if (placedFrame != Time::Frame()) {
        placedFrame = Time::Frame();
        PlaceAll(*camera);
        for (const Ref<PriceTagMotion>& each : Tags()) {
            if (each)
                each->tag_->SetLocalPosition(each->tag_->LocalPosition() + kUp * (kBobHeight * each->bob_));
        }
    }
    Object& canvas = fade_->GetObject();
    if (!isPlaced_)
        return;
    const Vec2 way = aim_ - lean_;
    const float step = kLeanSpeed * Time::Delta();
    lean_ = glm::length(way) <= step ? aim_ : lean_ + glm::normalize(way) * step;
    ShiftOnScreen(*camera, canvas, lean_ * ScreenCanvas::PixelsPerUnit());
    AimTail(*camera);
}

// Slid or leaning, the tag still points down at its own board, so that it reads as that board's and no other's.
void PriceTagMotion::AimTail(const Camera& camera) {
    if (!tail_)
        return;
    constexpr float kStill = 0.5f; // canvas units
    const Vec2 moved = slid_ + lean_;
    if (glm::length(moved) < kStill) {
        if (isTailAimed_) {
            Widget& widget = Widget::Of(*tail_);
            widget.EditPlacement().anchorMin = widget.EditPlacement().anchorMax = tailAtRest_.anchor;
            widget.SetAnchoredPosition(tailAtRest_.position);
            tail_->SetLocalEuler(Vec3(0));
            tail_->SetLocalScale(Vec3(1));
            isTailAimed_ = false;
        }
        return;
    }
    // At its own pad where that shows, else at the place below where it would rest over its board.
    Object& canvas = fade_->GetObject();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    if (const auto drawn = DrawnOnScreen(camera, canvas); drawn && ownPad_) {
        // Over the middle of its own pad it needs no tail, and one aimed at what lies under the bubble would only
        // stick out of its side, over what stands beside it, as a neighbour's tag does in a crowded corner. Anywhere it
        // bobs, as it is placed: the 580 over its pad behind the burger stand put out its tail at the top of each bob,
        // down onto the burger.
        if (Moved(placedRest_, moved).Contains(ownPad_->Center()))
            tail_->SetLocalScale(Vec3(0));
        else {
            // Its tip stays on the screen: run out past the edge towards a pad beyond it, it read as cut off there.
            const Rect screen = Rect{Vec2(0), Service<Screen>().Size()}.Expanded(-kEdgeRoom * pixels);
            AimTailAt(*tail_, canvas, *drawn, glm::clamp(ownPad_->Center() * pixels, screen.min, screen.max));
        }
        isTailAimed_ = true;
    } else if (const auto resting = RestingOnScreen(camera, canvas)) {
        AimTailHome(*tail_, canvas, *resting, moved);
        isTailAimed_ = true;
    }
    // Where it would still run out past the screen's edge, as from a tag slid in far from a pad beyond it, it shows
    // none: the tag whole, and no stump of a tail cut by the edge.
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    if (const auto drawn = TailDrawnOnScreen(camera, canvas);
        drawn && std::ranges::any_of(drawn->corners, [&](Vec2 corner) { return !screen.Contains(corner); }))
        tail_->SetLocalScale(Vec3(0));
}

void PriceTagMotion::PlaceAll(const Camera& camera) {
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Rect screen{Vec2(0), Service<Screen>().Size() / pixels};
    const Rect near = screen.Expanded(kFarthest);
    std::vector<PriceTagMotion*> placed;
    std::vector<Rect> rests;
    std::vector<PriceTagMotion*> lifted; ///< the tags of boards that the avatar stands on
    std::vector<Rect> held;              ///< where those stand
    std::vector<Vec2> places;
    for (const Ref<PriceTagMotion>& each : Tags()) {
        if (!each)
            continue;
        each->isPlaced_ = false;
        each->isLeantOffEdge_ = false;
        if (!each->isStoodOn_)
            each->widestStoodOn_ = 0;
        Object& canvas = each->fade_->GetObject();
        const auto swept = canvas.IsActive() ? each->Swept(camera) : std::nullopt;
        const Rect rest = swept.value_or(Rect{});
        // Nor one that the screen's edge would cut, which shows none: the others need not give way to it.
        if (!swept || rest.Intersection(near).IsEmpty() || each->isCutByEdge_) {
            each->chosenFrom_.reset();
            each->aim_ = Vec2(0);
            each->lean_ = Vec2(0);
            continue;
        }
        each->isPlaced_ = true;
        each->placedRest_ = rest;
        // Still popping up, it is not yet the size it is to be placed at.
        if (std::abs(each->tag_->LocalScale().x - 1) > kPoppedUp)
            each->chosenFrom_.reset();
        if (each->isStoodOn_) {
            // Lifted over the avatar's head, it stays there, and the others give way to it.
            each->chosenFrom_.reset();
            each->aim_ = Vec2(0);
            lifted.push_back(each.Get());
            held.push_back(each->AsWideAsSinceSteppedOn(rest));
            continue;
        }
        placed.push_back(each.Get());
        rests.push_back(rest);
        const Vec3 place = each->GetObject().Position();
        places.emplace_back(place.x, place.z); // the screen's up is the park's north
    }
    const std::vector<Rect> hud = KeptByTags();
    std::vector<TagMark> marks;
    const auto mark = [&](const std::optional<Rect>& shown, std::ptrdiff_t owner, bool isPad = false) {
        if (const Rect rect = shown ? Rect{shown->min / pixels, shown->max / pixels} : Rect{};
            shown && !rect.Intersection(near).IsEmpty())
            marks.push_back({rect, owner, true, isPad});
    };
    for (PriceTagMotion* tag : placed)
        tag->ownPad_.reset();
    for (PriceTagMotion* tag : lifted)
        tag->ownPad_.reset();
    const auto isOwn = [](const Object& pad) {
        return [&pad](const PriceTagMotion* tag) { return tag->tag_->Parent() == pad.Parent(); };
    };
    const auto markPad = [&](const Object& pad, float halfWidth) {
        const auto own = std::ranges::find_if(placed, isOwn(pad));
        const auto drawn = PadOnScreen(camera, pad, halfWidth);
        mark(drawn, own == placed.end() ? -1 : own - placed.begin(), true);
        if (own != placed.end() && !marks.empty() && marks.back().owner == own - placed.begin())
            (*own)->ownPad_ = marks.back().rect;
        const auto under = std::ranges::find_if(lifted, isOwn(pad));
        if (under != lifted.end() && drawn)
            (*under)->ownPad_ = Rect{drawn->min / pixels, drawn->max / pixels};
    };
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown())
        markPad(pad->GetObject(), pad->halfWidth);
    // A locked board's pad reads as its tag's as well: another tag over it would read as its price.
    for (const Ref<const LockedPad>& pad : LockedPad::Shown())
        markPad(pad->GetObject(), pad->halfWidth);
    for (const Ref<KeptFromTags>& each : Marks().Members())
        mark(each->OnScreen(camera), -1);
    // Nor over the giant on a shop's roof, what the shop is known by.
    // As it will stand once the shop has popped up: a tag goes once to its place, rather than give way again at each
    // frame as the giant grows past its size and back.
    for (const Rect& giant : RoofGiantsOnScreen(camera, true))
        mark(giant, -1);
    // Nor over a statue's head, which showed through a tag thinned out over the avatar beside it.
    for (const Ref<const StatueHead>& head : StatueHead::Shown())
        mark(head->OnScreen(camera), -1);
    const auto avatar = AvatarOnScreen(camera);
    const std::optional<Rect> figure =
        avatar ? std::optional<Rect>(Rect{avatar->min / pixels, avatar->max / pixels}) : std::nullopt;
    // Lifted over the head of the avatar on its pad, a tag reads as that pad's, but where another pad lies nearer, as
    // one just north of it does, it stands beside the avatar by its own pad instead; the others give way to it.
    bool isOverHead = false;
    for (std::size_t i = 0; i < lifted.size(); ++i) {
        if (lifted[i]->ownPad_ && IsSeen(*lifted[i]->ownPad_, hud, screen)) {
            Rect own = *lifted[i]->ownPad_;
            if (figure)
                own = {glm::min(own.min, figure->min), glm::max(own.max, figure->max)};
            std::vector<Rect> otherPads;
            std::vector<Rect> clear;
            for (const TagMark& each : marks) {
                if (each.isPad && !(each.rect == *lifted[i]->ownPad_) && IsSeen(each.rect, hud, screen))
                    otherPads.push_back(each.rect);
                if (!(each.rect == *lifted[i]->ownPad_))
                    clear.push_back(each.rect.Expanded(kMarkGap));
            }
            if (figure)
                clear.push_back(*figure);
            lifted[i]->aim_ = ByOwnPad(held[i], Vec2(0), own, otherPads, hud, clear, screen);
            held[i] = Moved(held[i], lifted[i]->aim_);
        }
        isOverHead = isOverHead || lifted[i]->aim_ == Vec2(0);
    }
    std::vector<Rect> kept = hud;
    for (const Rect& rect : held)
        kept.push_back(rect.Expanded(kTagGap));
    // Nor is another stacked over the avatar's head, on one that is lifted there: it stands beside them.
    if (figure && isOverHead) {
        std::vector<Rect> overHead;
        for (std::size_t i = 0; i < lifted.size(); ++i) {
            if (lifted[i]->aim_ == Vec2(0))
                overHead.push_back(held[i]);
        }
        for (const Rect& rect : RoomOverHead(*figure, overHead))
            marks.push_back({rect, -1});
    }
    // The avatar walking about is no mark: a tag that leant off her as she came near read as one that ran away from
    // her. It holds its place, and thins out while it lies over her.
    // The guide's pointer, which may stand on the tag of the board that it points at, but on no other.
    const auto* guide = TWGame::ArrowGuiderPresenter::Find();
    const auto target = guide ? guide->Target() : std::nullopt;
    const auto goals = std::ranges::find_if(placed, [&](const PriceTagMotion* tag) {
        return target && tag->tag_->Parent() &&
               glm::length(Flat(tag->tag_->Parent()->Position() - *target)) < kPointersOwn;
    });
    const std::ptrdiff_t goalsOwn = goals == placed.end() ? -1 : goals - placed.begin();
    if (const auto room = GuidePointerRoom(camera)) {
        Rect pointer{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool isShown = true;
        for (const Vec3& corner : *room) {
            const Vec3 point = camera.WorldToScreen(corner);
            isShown = isShown && point.z > camera.nearPlane;
            pointer = {glm::min(pointer.min, Vec2(point)), glm::max(pointer.max, Vec2(point))};
        }
        if (isShown)
            mark(pointer, goalsOwn);
    }
    // And the place that it points at, as a mound to dig: the player is sent there, and a tag that stood over it
    // thinned out as a locked board's does. It leans off it instead.
    if (target)
        mark(GoalOnScreen(camera, *target), goalsOwn);
    MarkTheGoal(marks, goalsOwn);
    for (const Ref<PriceTagMotion>& each : Tags()) {
        if (each)
            each->othersMarks_.clear();
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (const TagMark& each : marks) {
            if ((each.owner != static_cast<std::ptrdiff_t>(i) || each.isGoal) && each.movesTags)
                placed[i]->othersMarks_.push_back(each.rect.Expanded(kMarkGap));
        }
    }
    std::vector<Vec2> aims;
    for (const PriceTagMotion* tag : placed)
        aims.push_back(tag->aim_);
    const std::vector<Vec2> leans = LeansApart(rests, places, kept, screen, marks, aims);
    std::vector<Rect> giants;
    for (const Rect& giant : RoofGiantsOnScreen(camera, true))
        giants.push_back({giant.min / pixels, giant.max / pixels});
    for (const Ref<PriceTagMotion>& each : Tags()) {
        if (each)
            each->giants_ = giants;
    }
    std::vector<TagPlace> chosen;
    std::vector<bool> isHeldCrowded; ///< where each stands now, with the others where they stand
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The others where they stand: those placed before it may have stacked.
        std::vector<Rect> others = held;
        std::vector<Rect> standing = held;
        for (std::size_t other = 0; other < placed.size(); ++other) {
            if (other == i)
                continue;
            others.push_back(Moved(rests[other], other < i ? chosen[other].lean : leans[other]));
            standing.push_back(Moved(rests[other], placed[other]->aim_));
        }
        std::vector<Rect> clear;
        for (const TagMark& each : marks) {
            if (each.owner != static_cast<std::ptrdiff_t>(i) || each.isGoal)
                clear.push_back(each.rect);
        }
        chosen.push_back(ByItsPad(rests[i], leans[i], placed[i]->ownPad_, giants, others, clear, hud, screen));
        isHeldCrowded.push_back(
            ByItsPad(rests[i], placed[i]->aim_, placed[i]->ownPad_, giants, standing, clear, hud, screen).isCrowded);
    }
    KeepChosen(camera, placed, rests, chosen, isHeldCrowded, kept, marks);
    // One that rests wholly off the screen does not lean onto its edge: as the view brought in the bank's tag, a lean
    // kept from when it gave way to a neighbour held a sliver of it on the screen, cut by the edge. It comes in as
    // its resting place does, and then slides wholly onto the screen.
    const Rect inside = screen.Expanded(-kEdgeRoom);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Rect leant = Moved(rests[i], placed[i]->aim_);
        const float area = leant.Size().x * leant.Size().y;
        if (Overlap(rests[i], screen) <= 0 && Overlap(leant, screen) > 0 && Overlap(leant, inside) < area) {
            placed[i]->aim_ = Vec2(0);
            placed[i]->chosenFrom_.reset();
        }
    }
    // Nor does a lean, chosen or held, take one that the slide left wholly on the screen out past its edge: it is held
    // back inside, and one that rests cut as it slides in shows none until it is whole.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Rect leant = Moved(rests[i], placed[i]->aim_);
        if (Overlap(leant, screen) <= 0 || IsWithin(leant, inside))
            continue;
        if (IsWithin(rests[i], inside))
            placed[i]->aim_ += glm::max(inside.min - leant.min, Vec2(0)) + glm::min(inside.max - leant.max, Vec2(0));
        else
            placed[i]->isLeantOffEdge_ = true;
    }
    for (PriceTagMotion* tag : lifted)
        tag->isCrowded_ = false;
}

// While she pays, the price over her head counts down and its bubble narrows, a figure at a time: the others are laid
// out round it as wide as it has been since she stepped on, so that they hold still while she does. Laid out round it
// as it stood, the tag beside hers glided after it at each figure that it lost.
Rect PriceTagMotion::AsWideAsSinceSteppedOn(const Rect& rest) {
    // Not as it pops up, past its size and back.
    if (std::abs(tag_->LocalScale().x - 1) > kPoppedUp)
        return rest;
    widestStoodOn_ = std::max(widestStoodOn_, rest.Size().x);
    const Vec2 wider((widestStoodOn_ - rest.Size().x) / 2, 0);
    return {rest.min - wider, rest.max + wider};
}

std::vector<TagTaken> TakeChosen(std::span<const HeldTag> tags, std::span<const Rect> kept,
                                 std::span<const TagMark> marks, const std::optional<Rect>& screen) {
    const std::size_t count = tags.size();
    std::vector<bool> takes(count);
    for (std::size_t i = 0; i < count; ++i)
        takes[i] = tags[i].takes;
    const auto at = [&](std::size_t i) { return Moved(tags[i].rest, takes[i] ? tags[i].chosen : tags[i].held); };
    // What a tag leaning by `lean` covers, with the others where they stand, or where they were chosen to: another
    // tag or the HUD, which would cut it, weighs as the layout weighs a tag over another.
    const auto covered = [&](std::size_t i, Vec2 lean, bool asChosen) {
        const Rect placedAt = Moved(tags[i].rest, lean);
        const float whole = placedAt.Size().x * placedAt.Size().y;
        float area = 0;
        const auto& home = tags[i].own;
        for (std::size_t other = 0; other < count; ++other) {
            if (other == i)
                continue;
            const Rect theirs = asChosen ? Moved(tags[other].rest, tags[other].chosen) : at(other);
            area += kOverTagCost * Overlap(placedAt.Expanded(kTagGap / 2), theirs.Expanded(kTagGap / 2));
            // Its tail up or down through the other, as where two slid in from the screen's edge stand stacked, and
            // the other's through it: one that holds its place over another that has just taken a new one under it
            // gives way too, or the two hang one under the other as neither alone was placed to.
            if (home && TailMeets(placedAt, home->Center(), theirs.Expanded(kTailRoom)))
                area += kOverTagCost * whole / 4;
            if (const auto& theirHome = tags[other].own;
                theirHome && TailMeets(theirs, theirHome->Center(), placedAt.Expanded(kTailRoom)))
                area += kOverTagCost * theirs.Size().x * theirs.Size().y / 4;
        }
        for (const Rect& rect : kept)
            area += kOverTagCost * Overlap(placedAt, rect);
        // What the window's edge cuts off, of one that shows: "39" of "390" read as a price of its own.
        if (const float shown = screen ? Overlap(placedAt, *screen) : 0; shown > 0)
            area += kOverTagCost * (whole - shown);
        for (const TagMark& each : marks) {
            // Its own pad, where the guide points at it, it keeps off as off another's.
            if (each.owner == static_cast<std::ptrdiff_t>(i) && each.isGoal)
                area += Overlap(placedAt, each.rect);
            if (each.owner == static_cast<std::ptrdiff_t>(i) || !each.movesTags)
                continue;
            area += Overlap(placedAt, each.rect);
            // Its tail across a roof giant, a doorstep or another pad stands between the tag and its own pad.
            if (home && TailMeets(placedAt, home->Center(), each.rect.Expanded(kTailRoom)))
                area += whole / 4;
        }
        // Kept where the slide out of the HUD's way has since changed under it, a lean may leave it far off its pad,
        // where it no longer reads as that pad's price.
        if (home && Strays(tags[i].rest, lean, *home))
            area += whole;
        return area;
    };
    // One that gives way may come onto another that holds: that one may then give way too.
    for (std::size_t pass = 0; pass < count; ++pass) {
        bool isSettled = true;
        for (std::size_t i = 0; i < count; ++i) {
            if (!takes[i] && covered(i, tags[i].held, false) > covered(i, tags[i].chosen, true) + kLeftOver) {
                takes[i] = true;
                isSettled = false;
            }
        }
        if (isSettled)
            break;
    }
    // One that holds its lean is crowded as that lean is now: the tags and giants round it have moved since.
    std::vector<TagTaken> taken;
    for (std::size_t i = 0; i < count; ++i)
        taken.push_back({takes[i], takes[i] ? tags[i].isChosenCrowded : tags[i].isHeldCrowded});
    return taken;
}

// A tag that glides to a new place each time the layout would have it a little otherwise moves as the camera follows
// the avatar, and reads as running away from her. So a tag keeps the place it was given, and takes the one chosen now
// only where it is new, where the camera has come far since, or where the place chosen now leaves less of the other
// tags, the HUD and what it keeps off under it than its own does now, as where a tag has appeared beside it.
void PriceTagMotion::KeepChosen(const Camera& camera, std::span<PriceTagMotion* const> placed,
                                std::span<const Rect> rests, std::span<const TagPlace> chosen,
                                const std::vector<bool>& isHeldCrowded, std::span<const Rect> kept,
                                std::span<const TagMark> marks) {
    const Vec3 eye = camera.GetObject().Position();
    const std::size_t count = placed.size();
    std::vector<bool> takes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // And where a tag that stood beside it as its place was chosen has gone, as one bought, which it leant off.
        const auto& from = placed[i]->chosenFrom_;
        const auto isGone = [&](const Ref<PriceTagMotion>& beside) {
            return !beside || std::ranges::find(placed, beside.Get()) == placed.end();
        };
        // And where it holds a lean that leaves it away from its pad, longer than its own height or than the share of
        // its width past which it no longer stands by its pad, but may now stand where it rests, clear, as one that
        // leant off the room over the avatar's head for the moment that she stepped onto a board: held, it hung high
        // over its pad with nothing left under it. Going home to a place that is clear is one glide, and it stays
        // there; a shorter lean it holds, as she walks up to it. Its own size, not that of all it covers as it bobs:
        // a "400" near the foot of the screen held a lean of its own height that way, and hung over its pad with the
        // road bare under it; the gate's tag held one a little under its height and stood well above its pad.
        // Nor does it hold a shorter lean that leaves it hung clear above its pad: a "400" at the foot of the screen
        // held one of nearly its own height, and hung there over the bare road, its tail stretched down to the pad.
        const auto shown = RestingOnScreen(camera, placed[i]->Canvas());
        const Vec2 size = shown ? shown->Size() / ScreenCanvas::PixelsPerUnit() : rests[i].Size();
        const float away = std::min(size.y, kStrayShare * size.x);
        const auto& own = placed[i]->ownPad_;
        const bool isHome =
            glm::length(chosen[i].lean) < kAtRest && !chosen[i].isCrowded &&
            (glm::length(placed[i]->aim_) > away || (own && HangsOffItsPad(rests[i], placed[i]->aim_, *own)));
        takes[i] = !from || glm::distance(*from, eye) > kChosenAgainAfter ||
                   std::ranges::any_of(placed[i]->chosenBeside_, isGone) || isHome;
    }
    std::vector<HeldTag> held;
    for (std::size_t i = 0; i < count; ++i) {
        held.push_back({rests[i], placed[i]->aim_, chosen[i].lean, placed[i]->ownPad_, takes[i], isHeldCrowded[i],
                        chosen[i].isCrowded});
    }
    const Rect screen{Vec2(0), Service<Screen>().Size() / ScreenCanvas::PixelsPerUnit()};
    const std::vector<TagTaken> taken = TakeChosen(held, kept, marks, screen);
    for (std::size_t i = 0; i < count; ++i) {
        placed[i]->isCrowded_ = taken[i].isCrowded;
        if (!taken[i].takes)
            continue;
        placed[i]->aim_ = chosen[i].lean;
        placed[i]->chosenFrom_ = eye;
        placed[i]->chosenBeside_.clear();
        const Rect near = rests[i].Expanded(std::max(rests[i].Size().x, rests[i].Size().y));
        for (std::size_t other = 0; other < count; ++other) {
            if (other != i && !near.Intersection(rests[other]).IsEmpty())
                placed[i]->chosenBeside_.emplace_back(*placed[other]);
        }
    }
}

namespace {

/// What is left of the tags over one another and under the HUD, and what they lean off the screen.
float Crowding(std::span<const Rect> tags, std::span<const Vec2> leans, std::span<const Rect> kept,
               const Rect& screen) {
    const Rect inside = screen.Expanded(-kEdgeRoom);
    const auto at = [&](std::size_t i) { return Rect{tags[i].min + leans[i], tags[i].max + leans[i]}; };
    float crowding = 0;
    for (std::size_t one = 0; one < tags.size(); ++one) {
        for (std::size_t other = one + 1; other < tags.size(); ++other)
            crowding += Overlap(at(one), at(other));
        for (const Rect& rect : kept)
            crowding += Overlap(at(one), rect);
        crowding += std::max(0.0f, Overlap(tags[one], inside) - Overlap(at(one), inside)); // more of it off the screen
    }
    return crowding;
}

/// Where each of `tags` points its tail, where its pad is on offer: at the first of `marks` that it owns.
std::vector<std::optional<Vec2>> Homes(std::span<const Rect> tags, std::span<const TagMark> marks) {
    std::vector<std::optional<Vec2>> homes(tags.size());
    for (const TagMark& each : marks) {
        if (each.owner >= 0 && static_cast<std::size_t>(each.owner) < tags.size() && !homes[each.owner])
            homes[each.owner] = each.rect.Center();
    }
    return homes;
}

std::vector<Vec2> Placed(std::span<const Rect> tags, std::span<const Vec2> places, std::span<const Rect> kept,
                         const Rect& screen, std::span<const TagMark> marks, std::span<const Vec2> aims,
                         std::span<const std::optional<Vec2>> homes) {
    const std::size_t count = tags.size();
    std::vector<Vec2> leans(count, Vec2(0));
    const auto at = [&](std::size_t i) { return Rect{tags[i].min + leans[i], tags[i].max + leans[i]}; };
    const Rect inside = screen.Expanded(-kEdgeRoom);
    // Where the tail points of a tag whose pad is not on offer: just below where it rests, over its board.
    const auto tailsTo = [&](std::size_t i) {
        return homes[i].value_or(Vec2(tags[i].Center().x, tags[i].min.y - kTailAtRest * tags[i].Size().y));
    };
    // Whether tag `i`, drawn at `placed`, lies over `mark`, or has its tail over it.
    const auto liesOver = [&](std::size_t i, const Rect& placed, const Rect& mark) {
        return !placed.Intersection(mark).IsEmpty() || TailMeets(placed, tailsTo(i), mark.Expanded(kTailRoom));
    };
    // The shortest way off `rect` for a tag, on the side where it rests, if it rests clear of it.
    const auto wayOff = [&](std::size_t i, const Rect& rect) {
        const Rect now = at(i);
        const Rect& rest = tags[i];
        Vec2 best(0);
        float shortest = std::numeric_limits<float>::max();
        const auto consider = [&](bool isClearThatSide, Vec2 way) {
            if (isClearThatSide && glm::length(way) < shortest) {
                shortest = glm::length(way);
                best = way;
            }
        };
        const bool isUnder = !rest.Intersection(rect).IsEmpty();
        consider(isUnder || rest.max.x <= rect.min.x, {rect.min.x - now.max.x, 0});
        consider(isUnder || rest.min.x >= rect.max.x, {rect.max.x - now.min.x, 0});
        consider(isUnder || rest.max.y <= rect.min.y, {0, rect.min.y - now.max.y});
        consider(isUnder || rest.min.y >= rect.max.y, {0, rect.max.y - now.min.y});
        return best;
    };
    // Of the ways off a mark, on the side where the tag rests and never down, the one that leaves the least of the
    // other tags, the HUD and the marks covered and the tag on the screen, then the shortest.
    const auto markWayOff = [&](std::size_t i, const Rect& mark) {
        const Rect now = at(i);
        const Rect& rest = tags[i];
        const bool isUnder = liesOver(i, rest, mark);
        Vec2 best(0);
        float bestCost = std::numeric_limits<float>::max();
        const auto consider = [&](bool isClearThatSide, Vec2 way) {
            if (!isClearThatSide)
                return;
            const Rect placed{now.min + way, now.max + way};
            float covered = std::max(0.0f, Overlap(rest, inside) - Overlap(placed, inside));
            for (std::size_t other = 0; other < count; ++other)
                covered += other == i ? 0 : Overlap(placed.Expanded(kTagGap / 2), at(other).Expanded(kTagGap / 2));
            for (const Rect& rect : kept)
                covered += Overlap(placed, rect);
            // A mark between the tag and its pad, under its tail, is as good as covered whole.
            for (const TagMark& each : marks) {
                if (each.owner == static_cast<std::ptrdiff_t>(i))
                    continue;
                covered += Overlap(placed, each.rect);
                if (TailMeets(placed, tailsTo(i), each.rect.Expanded(kTailRoom)))
                    covered += placed.Size().x * placed.Size().y;
            }
            // Where it leans already, not to swing from side to side as the camera moves; but not so much that it
            // stays leaning far where a shorter way has opened.
            const float cost = covered + glm::length(way) +
                               (i < aims.size() ? kKeepLeaning * glm::length(leans[i] + way - aims[i]) : 0);
            if (cost < bestCost) {
                bestCost = cost;
                best = way;
            }
        };
        // Each way, just off this one, and on past the others that it would come onto that way, where it may pass them
        // too: a neighbour's pad or the guide's pointer beside this one should not send it the long way round.
        const auto onPast = [&](Vec2 way) -> std::optional<Vec2> {
            const Vec2 along = glm::sign(way);
            for (std::size_t step = 0; step < marks.size() && along != Vec2(0); ++step) {
                const Rect placed{now.min + way, now.max + way};
                float further = 0;
                for (const TagMark& each : marks) {
                    const Rect rect = each.rect.Expanded(kMarkGap);
                    if (each.owner == static_cast<std::ptrdiff_t>(i) || !each.movesTags ||
                        placed.Intersection(rect).IsEmpty())
                        continue;
                    const bool isPassable =
                        !rest.Intersection(rect).IsEmpty() || (along.x < 0   ? rest.max.x <= rect.min.x
                                                               : along.x > 0 ? rest.min.x >= rect.max.x
                                                               : along.y > 0 ? rest.min.y >= rect.max.y
                                                                             : rest.max.y <= rect.min.y);
                    if (!isPassable)
                        return std::nullopt;
                    const float past = along.x < 0   ? placed.max.x - rect.min.x
                                       : along.x > 0 ? rect.max.x - placed.min.x
                                       : along.y > 0 ? rect.max.y - placed.min.y
                                                     : placed.max.y - rect.min.y;
                    further = std::max(further, past);
                }
                constexpr float kTouching = 0.01f; // canvas units
                if (further < kTouching)
                    break;
                way += along * further;
            }
            return way;
        };
        const auto considerPast = [&](bool isClearThatSide, Vec2 way) {
            consider(isClearThatSide, way);
            if (const auto past = onPast(way); past && *past != way)
                consider(isClearThatSide, *past);
        };
        considerPast(isUnder || rest.max.x <= mark.min.x, {mark.min.x - now.max.x, 0});
        considerPast(isUnder || rest.min.x >= mark.max.x, {mark.max.x - now.min.x, 0});
        considerPast(isUnder || rest.min.y >= mark.max.y, {0, mark.max.y - now.min.y});
        // Slid down below its own pad, out of the HUD's way, it may lean on down: that is not over its pad.
        const auto ownPad = std::ranges::find(marks, static_cast<std::ptrdiff_t>(i), &TagMark::owner);
        const bool isBelowOwnPad = ownPad != marks.end() && ownPad->rect.min.y >= rest.Center().y;
        if (isBelowOwnPad)
            considerPast(isUnder || rest.max.y <= mark.min.y, {0, mark.min.y - now.max.y});
        return best;
    };
    // The marks give way first: the passes after theirs settle the tags apart and clear of the HUD, as without them.
    const int passes = marks.empty() ? kPlacingPasses : 2 * kPlacingPasses;
    for (int pass = 0; pass < passes; ++pass) {
        // Off the pads and what can be dug, the shortest way that the other tags, the HUD and the edge leave free.
        for (std::size_t i = 0; i < count && pass < kPlacingPasses; ++i) {
            if (!IsWithin(tags[i], inside))
                continue; // held by the edge, where it has slid already
            for (const TagMark& mark : marks) {
                const Rect rect = mark.rect.Expanded(kMarkGap);
                if (mark.owner != static_cast<std::ptrdiff_t>(i) && mark.movesTags && liesOver(i, at(i), rect))
                    leans[i] += markWayOff(i, rect);
            }
        }
        // Two that overlap each give way by half, along the shorter way out, unless that leaves the tail of one over
        // the other, as where two slid out from under the HUD to one place would stand stacked: then side by side.
        for (std::size_t one = 0; one < count; ++one) {
            for (std::size_t other = one + 1; other < count; ++other) {
                const Rect both = at(one).Expanded(kTagGap / 2).Intersection(at(other).Expanded(kTagGap / 2));
                if (both.IsEmpty())
                    continue;
                const Vec2 mine = at(one).Center();
                const Vec2 theirs = at(other).Center();
                const auto apart = [&](bool isAcross) {
                    Vec2 way(0);
                    if (isAcross)
                        way.x = Away(mine.x, theirs.x, places[one].x, places[other].x) * both.Size().x / 2;
                    else
                        way.y = Away(mine.y, theirs.y, places[one].y, places[other].y) * both.Size().y / 2;
                    return way;
                };
                const auto tailsMeet = [&](Vec2 way) {
                    const Rect mineThen{at(one).min + way, at(one).max + way};
                    const Rect theirsThen{at(other).min - way, at(other).max - way};
                    return (homes[one] && TailMeets(mineThen, *homes[one], theirsThen)) ||
                           (homes[other] && TailMeets(theirsThen, *homes[other], mineThen));
                };
                const bool isAcross = both.Size().x < both.Size().y;
                Vec2 way = apart(isAcross);
                if (tailsMeet(way) && !tailsMeet(apart(!isAcross)))
                    way = apart(!isAcross);
                leans[one] += way;
                leans[other] -= way;
            }
        }
        // None is pushed under the HUD, nor off the screen if it rests on it, nor far from its board.
        for (std::size_t i = 0; i < count; ++i) {
            for (const Rect& rect : kept) {
                if (!at(i).Intersection(rect).IsEmpty())
                    leans[i] += wayOff(i, rect);
            }
            if (IsWithin(tags[i], inside)) {
                const Rect now = at(i);
                leans[i] += glm::max(inside.min - now.min, Vec2(0)) + glm::min(inside.max - now.max, Vec2(0));
            }
            if (glm::length(leans[i]) > kFarthest)
                leans[i] *= kFarthest / glm::length(leans[i]);
        }
    }
    return leans;
}

// Off the marks only where that leaves the tags as clear of each other, the HUD and the edge as they are without.
std::vector<Vec2> LeansInOrder(std::span<const Rect> tags, std::span<const Vec2> places, std::span<const Rect> kept,
                               const Rect& screen, std::span<const TagMark> marks, std::span<const Vec2> now) {
    const std::vector<std::optional<Vec2>> homes = Homes(tags, marks);
    std::vector<Vec2> plain = Placed(tags, places, kept, screen, {}, {}, homes);
    if (std::ranges::none_of(marks, &TagMark::movesTags))
        return plain;
    const float most = Crowding(tags, plain, kept, screen) + kLeftOver;
    // Where the side it leans to now has been shut, it may lean the other way.
    for (const std::span<const Vec2> from : {now, std::span<const Vec2>{}}) {
        std::vector<Vec2> marked = Placed(tags, places, kept, screen, marks, from, homes);
        if (Crowding(tags, marked, kept, screen) <= most)
            return marked;
    }
    return plain;
}

/// Moves each of `tags`, leaning by `leans`, that does not read as its own pad's price, in turn, to where it does:
/// clear of the others as they stand, the HUD and what it keeps off, as the passes leave them.
void KeepByOwnPads(std::span<const Rect> tags, std::span<Vec2> leans, std::span<const Rect> kept, const Rect& screen,
                   std::span<const TagMark> marks) {
    const auto at = [&](std::size_t i) { return Moved(tags[i], leans[i]); };
    const auto isSeen = [&](const TagMark& pad) { return pad.isPad && IsSeen(pad.rect, kept, screen); };
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto owner = static_cast<std::ptrdiff_t>(i);
        const auto own =
            std::ranges::find_if(marks, [&](const TagMark& each) { return isSeen(each) && each.owner == owner; });
        if (own == marks.end())
            continue;
        std::vector<Rect> otherPads;
        std::vector<Rect> clear;
        // What the passes may have left it over: not the avatar, which it leans off only within a short way.
        std::vector<Rect> keptOff;
        for (const TagMark& each : marks) {
            if (isSeen(each) && each.owner != owner)
                otherPads.push_back(each.rect);
            if (each.owner != owner)
                clear.push_back(each.rect.Expanded(kMarkGap));
            if (each.owner != owner && each.movesTags)
                keptOff.push_back(each.rect);
        }
        for (std::size_t other = 0; other < tags.size(); ++other) {
            if (other != i)
                clear.push_back(at(other).Expanded(kTagGap));
        }
        leans[i] = ByOwnPad(tags[i], leans[i], own->rect, otherPads, kept, clear, screen, keptOff, own->isGoal);
    }
}

} // namespace

// The passes move one tag after another, so they take the tags in the order of their boards in the park, west to
// east and south to north: the same tags are laid out the same after a reload as while the boards appeared in play.
std::vector<Vec2> LeansApart(std::span<const Rect> tags, std::span<const Vec2> places, std::span<const Rect> kept,
                             const Rect& screen, std::span<const TagMark> marks, std::span<const Vec2> now) {
    const std::size_t count = tags.size();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::tuple(places[a].x, places[a].y, a) < std::tuple(places[b].x, places[b].y, b);
    });
    std::vector<std::ptrdiff_t> rank(count);
    std::vector<Rect> sortedTags;
    std::vector<Vec2> sortedPlaces;
    std::vector<Vec2> sortedNow;
    for (std::size_t at = 0; at < count; ++at) {
        rank[order[at]] = static_cast<std::ptrdiff_t>(at);
        sortedTags.push_back(tags[order[at]]);
        sortedPlaces.push_back(places[order[at]]);
        if (order[at] < now.size())
            sortedNow.push_back(now[order[at]]);
    }
    if (sortedNow.size() != count)
        sortedNow.clear();
    std::vector<TagMark> sortedMarks(marks.begin(), marks.end());
    for (TagMark& mark : sortedMarks) {
        if (mark.owner >= 0 && static_cast<std::size_t>(mark.owner) < count)
            mark.owner = rank[mark.owner];
    }
    std::vector<Vec2> sorted = LeansInOrder(sortedTags, sortedPlaces, kept, screen, sortedMarks, sortedNow);
    KeepByOwnPads(sortedTags, sorted, kept, screen, sortedMarks);
    std::vector<Vec2> leans(count);
    for (std::size_t at = 0; at < count; ++at)
        leans[order[at]] = sorted[at];
    return leans;
}

void LockedPad::OnEnable() {
    LockedPads().Join(*this);
}

void LockedPad::OnDisable() {
    LockedPads().Leave(*this);
}

std::span<const Ref<const LockedPad>> LockedPad::Shown() {
    return LockedPads().Members();
}

void StatueHead::OnEnable() {
    StatueHeads().Join(*this);
}

void StatueHead::OnDisable() {
    StatueHeads().Leave(*this);
}

std::span<const Ref<const StatueHead>> StatueHead::Shown() {
    return StatueHeads().Members();
}

std::optional<Rect> StatueHead::OnScreen(const Camera& camera) const {
    // As it will stand once its gate has come down into place: a tag goes once to its place, rather than give way
    // again at each frame as the head comes down.
    for (const Object* at = &GetObject(); at; at = at->Parent()) {
        if (ClipPlayer* entrance = at->Get<ClipPlayer>(); entrance && entrance->IsPlaying()) {
            std::optional<Rect> settled;
            entrance->LookAtTheEnd([&] { settled = Drawn(camera); });
            return settled;
        }
    }
    return Drawn(camera);
}

std::optional<Rect> StatueHead::Drawn(const Camera& camera) const {
    const Vec3 middle = GetObject().Position();
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Round its rim, every way from its middle: the corners of a box that held it stood well beyond the head.
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0)
                    continue;
                const Vec3 way = glm::normalize(Vec3(x, y, z)) * reach;
                const Vec3 point = camera.WorldToScreen(middle + way);
                if (point.z <= camera.nearPlane)
                    return std::nullopt;
                rect = {glm::min(rect.min, Vec2(point)), glm::max(rect.max, Vec2(point))};
            }
        }
    }
    return rect;
}

void KeptFromTags::OnEnable() {
    Marks().Join(*this);
}

void KeptFromTags::OnDisable() {
    Marks().Leave(*this);
}

std::span<const Ref<KeptFromTags>> KeptFromTags::Shown() {
    return Marks().Members();
}

std::optional<Rect> KeptFromTags::OnScreen(const Camera& camera) const {
    std::optional<Rect> shown = ModelsDrawnOnScreen(camera, GetObject());
    if (sign && sign->IsActive()) {
        if (const auto drawn = DrawnOnScreen(camera, *sign))
            shown = shown ? Rect{glm::min(shown->min, drawn->min), glm::max(shown->max, drawn->max)} : *drawn;
    }
    return shown;
}

Object& PriceTagMotion::Canvas() const {
    return fade_->GetObject();
}

std::optional<Rect> PriceTagMotion::OnScreen(const Camera& camera) const {
    const Sight* sight = fade_->GetObject().Get<Sight>();
    return sight && GetObject().IsActive() ? sight->OnScreen(camera) : std::nullopt;
}

bool PriceTagMotion::HidesAvatar() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const auto figure = FigureFromAbove(*camera);
    const auto drawn = DrawnOnScreen(*camera, fade_->GetObject());
    if (!figure || !drawn)
        return false;
    // Lifted over her head, its tail points down at her: only its bubble hides her, where it has found no place
    // beside her, as by a pad just north of hers, or on its way up over her.
    if (isStoodOn_)
        return !drawn->Intersection(*figure).IsEmpty();
    // From her hat down, with its tail, as what comes down over her from above: it keeps off all of that. Sitting on
    // her hat, as a locked board's "Lv6" came down onto it as she walked up, it hides her as much.
    const Rect onHer{figure->min, figure->max + Vec2(0, kOnHerHat * ScreenCanvas::PixelsPerUnit())};
    const auto tail = TailDrawnOnScreen(*camera, fade_->GetObject());
    return !drawn->Intersection(onHer).IsEmpty() || (tail && tail->Meets(*figure));
}

} // namespace Content
