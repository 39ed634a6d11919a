#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Camera;
class CanvasGroup;
} // namespace Engine

namespace Content {

struct TagMark;
struct TagPlace;

/// On a price board's volume: pops the board's tag up when it appears, lets it bob, lifts it over the head of an
/// avatar that steps on the board, wherever on it she stands, and thins it out only while it is drawn over the avatar
/// anywhere else: it holds its place as she walks up to it, since a tag that moves off as she nears reads as one that
/// runs away. Where the board comes near an edge of the screen, the tag slides aside, as little as it can, so that no
/// counter or button of the HUD or the guide's text line covers it and the edge does not cut it, and it keeps well off
/// the buttons in the bottom corners; and it leans away from a neighbour's tag that it would overlap on the screen,
/// from one lifted over the avatar, from the guide's pointer, and from other boards' pads, doorsteps, roof giants and
/// what can be dug, with its tail too. Wherever it has moved to, its tail points back at its own pad. Its place is
/// chosen once and kept: it takes another only where one frees it of what it has come to cover, as a tag that has
/// appeared beside it, or once the camera has come far from where it was chosen.
class PriceTagMotion : public Engine::Component {
public:
    /// The name of what the tag reads, its icons and its price, in its bubble: that stays readable while the bubble
    /// thins out over what it would hide.
    static constexpr char kPrice[] = "Price";
    /// How opaque the price is drawn while the bubble is thinned out over her: it still reads, but she reads through
    /// it, her body and her face as well as her hat. Drawn nearly whole, the lock and the level of a locked board
    /// covered her body just past the gate. A tag does not step aside off her instead: one that moved off as she
    /// walked up to it read as running away from her.
    static constexpr float kReadableAlpha = 0.45f;

    PriceTagMotion(Engine::Object& tag, Engine::CanvasGroup& fade);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& avatar) override;
    void OnTriggerExit(Engine::Collider& /*avatar*/) override;

    /// How far the tag has slid out of the HUD's way, in canvas units on the screen.
    Engine::Vec2 Slid() const { return slid_; }
    /// Whether the avatar stands on its board, and so it is lifted over the avatar's head.
    bool IsLifted() const { return isStoodOn_; }
    /// Whether it found no place by its own pad clear of the others and the roof giants, and so stands where it covers
    /// least.
    bool IsCrowded() const { return isCrowded_; }
    /// The world canvas of the tag's bubble.
    Engine::Object& Canvas() const;
    /// Where the tag shows on the screen, in pixels, if it does.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;

private:
    bool HidesAvatar() const;
    /// Whether its board takes coins, rather than show a pad locked by the player's level.
    bool TakesCoins() const;
    void KeepClearOfHud(Engine::Vec3 resting);
    /// Where it shows on the screen, in canvas units, with its bob's whole reach, if it does, neither leaning nor
    /// bobbed.
    std::optional<Engine::Rect> Swept(const Engine::Camera& camera) const;
    void AimTail(const Engine::Camera& camera);
    /// Where it stands over her head, `rest`, as wide as it has been since she stepped on its board.
    Engine::Rect AsWideAsSinceSteppedOn(const Engine::Rect& rest);
    static void PlaceAll(const Engine::Camera& camera);
    static void KeepChosen(const Engine::Camera& camera, std::span<PriceTagMotion* const> placed,
                           std::span<const Engine::Rect> rests, std::span<const TagPlace> chosen,
                           const std::vector<bool>& isHeldCrowded, std::span<const Engine::Rect> kept,
                           std::span<const TagMark> marks);

    Engine::Ref<Engine::Object> tag_;
    Engine::Ref<Engine::CanvasGroup> fade_;
    Engine::Ref<Engine::CanvasGroup> price_; ///< of what it reads, if its bubble has it
    Engine::Ref<Engine::Object> avatar_;     ///< that stands on its board
    Engine::Ref<Engine::Object> tail_;       ///< of the tag's bubble, if it has one
    struct TailAtRest {
        Engine::Vec2 anchor{0};
        Engine::Vec2 position{0};
    } tailAtRest_;
    bool isTailAimed_ = false;
    std::optional<Engine::Rect> ownPad_; ///< canvas units on the screen, where its board's pad is drawn
    std::vector<Engine::Rect>
        othersMarks_; ///< canvas units on the screen, what it keeps off but its own pad, as last placed
    std::vector<Engine::Rect> giants_; ///< canvas units on the screen, the shops' roof giants, as last placed
    float lift_ = 0;                   ///< 0 at rest, 1 over the avatar
    float bob_ = 0;                    ///< -1 to 1, how far up it has bobbed
    /// Where the avatar stands, from the board, level with it: a tag is lifted over her head wherever on the board's
    /// volume she pays, also at its rim, and not over the middle of the pad, which lies well behind her there.
    Engine::Vec3 overAvatar_{0};
    Engine::Vec2 slid_{0}; ///< canvas units on the screen, out of the HUD's way
    Engine::Vec2 lean_{0}; ///< canvas units on the screen, away from neighbouring tags
    Engine::Vec2 aim_{0};  ///< the lean it glides to
    bool isPlaced_ = false;
    Engine::Rect placedRest_; ///< canvas units on the screen, all it covers as it bobs where it rests, as last placed
    /// Where the camera stood when the tag's lean was chosen, while it keeps that lean.
    std::optional<Engine::Vec3> chosenFrom_;
    std::vector<Engine::Ref<PriceTagMotion>> chosenBeside_; ///< the tags that stood near it then
    bool isOnBoard_ = false;                                ///< the avatar is in its board's volume
    bool isStoodOn_ = false;        ///< and the board takes coins, so the tag is lifted over her head
    float widestStoodOn_ = 0;       ///< canvas units, the widest its bubble has been since then
    int restingOrder_ = 0;          ///< where its canvas is drawn among the others while no one stands on its board
    bool isHemmedUnderHud_ = false; ///< no slide within its reach takes it clear of the HUD
    bool isCutByEdge_ = false;      ///< no slide within its reach takes it wholly onto the screen, where some shows
    bool isLeantOffEdge_ = false;   ///< as last placed, where it rests and leans is cut by the screen's edge
    /// No place by its own pad is free: it stands where it covers least, whole.
    bool isCrowded_ = false;
};

/// On something drawn in the park that the price tags keep off, as they keep off each other: a doorstep, or a mound
/// that can be dug up, with the ring over it that shows the digging.
class KeptFromTags : public Engine::Component {
public:
    Engine::Ref<Engine::Object> sign; ///< a world canvas over it, kept in sight too

    void OnEnable() override;
    void OnDisable() override;

    /// Where it shows on the screen, in pixels, if it does.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;

    /// Those on an active object.
    static std::span<const Engine::Ref<KeptFromTags>> Shown();
};

/// On the pad of a board that shows its tag but takes no coins yet, as one locked by the player's level: the other tags
/// keep off it and read against it as against a pad on offer, so that none stands over it as if it were its price, and
/// its own tag points at it.
class LockedPad : public Engine::Component {
public:
    float halfWidth = 1.6f; ///< of the square that is drawn, to its rim

    void OnEnable() override;
    void OnDisable() override;

    /// Those on an active object.
    static std::span<const Engine::Ref<const LockedPad>> Shown();
};

/// At the middle of the head of a statue that stands over the park, as each of the main gate's beasts: the price tags
/// keep off it, as off a shop's roof giant. A locked board's tag over the orange beast's head, thinned out over the
/// avatar beside it, let the head show through and read as stuck inside it.
class StatueHead : public Engine::Component {
public:
    Engine::Vec3 reach{1}; ///< how far round its middle the head reaches, across, up and along

    void OnEnable() override;
    void OnDisable() override;

    /// Where it shows on the screen, in pixels, if it does: the round of the head, as it will stand once its gate has
    /// come down into place.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;

    /// Those on an active object.
    static std::span<const Engine::Ref<const StatueHead>> Shown();

private:
    std::optional<Engine::Rect> Drawn(const Engine::Camera& camera) const;
};

/// Something drawn in the park that a price tag keeps off, with its tail too: another board's pad, a doorstep, a shop's
/// roof giant, or what can be dug up.
struct TagMark {
    Engine::Rect rect;         ///< canvas units on the screen
    std::ptrdiff_t owner = -1; ///< the tag whose own pad it is, which that tag hangs over: the first that it owns
    bool movesTags = true;     ///< false: a tag does not lean off it, but leaning off another, keeps clear of it too
    bool isPad = false;        ///< a board's pad on offer: a tag stays nearer its own than any such other
    /// The pad that the guide points at: its own tag keeps off it too, above or beside it, so that the place she is
    /// sent to stays in sight. A crowded "380" sat down over half of the pad that the arrow pointed at.
    bool isGoal = false;
};

/// How far a tag that rests at `tag` slides, as little as it can, so that it lies off every one of `kept` (the HUD) and
/// wholly on `screen`, if some of it shows; where there is no such slide within reach, the one that leaves the least
/// covered or cut. It keeps to the slide it has `now` where that does as well, and of two slides clear of the HUD,
/// takes the one that leaves less of `marks` (other boards' pads, doorsteps) under it, so that it does not slide onto a
/// neighbour's pad only to lean far past it. Where it slides, it keeps off `giants` (the shops' roof giants) as it
/// does off the HUD. Where it rests clear of the HUD, it does not slide. All in canvas units on the screen.
Engine::Vec2 ClearSlide(const Engine::Rect& tag, std::span<const Engine::Rect> kept, const Engine::Rect& screen,
                        Engine::Vec2 now, std::span<const Engine::Rect> marks = {},
                        std::span<const Engine::Rect> giants = {});

/// How far each of `tags` leans from where it rests so that none overlaps another, none is pushed under one of `kept`,
/// nor off `screen` if it rests wholly on it: each pair gives way by half along the shorter way out, and where one of
/// the two is held by the HUD or the edge, the other goes on giving way. Each that rests on the screen also leans off
/// `marks` but its own, the
/// shortest way but never down, where its own pad lies, and to the side where it leans `now` if that does as well,
/// wherever that keeps it off the other tags and the HUD; nor does its tail, pointing at its own pad, cross one of
/// them. However it leans, a tag whose own pad is among `marks` stays nearer that pad than any other pad of them, and
/// over or touching it where that is clear: beside it, at its height, where over it is not; where no place reads as
/// its own pad's, it stacks straight above it. `places` (the boards' x and z) break ties, and set the order in which
/// the tags are placed, so that the same tags are laid out the same whatever order they come in. All rects in canvas
/// units on the screen.
/// How far a tag that rests at `rest` and leans by `lean` moves so that it reads as the price of its own pad, drawn at
/// `own`: nearer it than any of `otherPads`, and over or touching it where that leaves it off `clear` (the other tags
/// and what it keeps off); never under `kept` (the HUD) nor further off `screen` than it rests; else the place nearest
/// its lean that reads as its pad's, and where there is none, stacked straight above its own pad, over what stands
/// there. A tag that already does, off `keptOff` (what it must not stay over, as a doorstep), keeps its lean. Where its
/// pad is the one that the guide points at (`keepsOffOwn`), covering the pad counts as covering what is in `clear`, and
/// it stands just above it or beside it where that is clear. All in canvas units on the screen.
Engine::Vec2 ByOwnPad(const Engine::Rect& rest, Engine::Vec2 lean, const Engine::Rect& own,
                      std::span<const Engine::Rect> otherPads, std::span<const Engine::Rect> kept,
                      std::span<const Engine::Rect> clear, const Engine::Rect& screen,
                      std::span<const Engine::Rect> keptOff = {}, bool keepsOffOwn = false);

/// Where a tag that rests at `rest`, with its own pad drawn at `own`, stands once placed, and whether it was crowded.
struct TagPlace {
    Engine::Vec2 lean{0};
    bool isCrowded = false; ///< it found no place plainly by its own pad, clear of the roof giants
};

/// A tag that `lean` would take more than three quarters of its width farther from its own pad than it rests, or that
/// would stand over one of `giants`, or lay its tail over one on the way to its pad, as a pad behind a shop's roof
/// giant has, or over one of the other `tags` as they are placed, is crowded. It stays whole: of where it rests (where
/// it would stray), where it leans, and stacked straight above its own pad over the giants, the tags and `clear` (what
/// else it keeps off), it takes the place that covers least of those, off `kept` (the HUD) and on `screen` where it
/// can. All in canvas units on the screen.
TagPlace ByItsPad(const Engine::Rect& rest, Engine::Vec2 lean, const std::optional<Engine::Rect>& own,
                  std::span<const Engine::Rect> giants, std::span<const Engine::Rect> tags = {},
                  std::span<const Engine::Rect> clear = {}, std::span<const Engine::Rect> kept = {},
                  const std::optional<Engine::Rect>& screen = std::nullopt);

/// A tag on the screen as the layout finds it: where it rests, the lean it keeps from when its place was chosen, and
/// the lean chosen for it now.
struct HeldTag {
    Engine::Rect rest;
    Engine::Vec2 held{0};
    Engine::Vec2 chosen{0};
    std::optional<Engine::Rect> own; ///< where its own pad is drawn, if it is
    bool takes = false;              ///< it takes the lean chosen now in any case: it is new, or the view has moved on
    bool isHeldCrowded = false;      ///< its held lean finds no place plainly by its pad, as things stand now
    bool isChosenCrowded = false;    ///< nor does the lean chosen now
};

/// Whether a tag takes the lean chosen now, and whether it is crowded where it then stands.
struct TagTaken {
    bool takes = false;
    bool isCrowded = false;
    bool operator==(const TagTaken&) const = default;
};

/// Which of `tags` take the lean chosen now: those that take it in any case, and each that its held lean leaves worse
/// off than the chosen one would, with the others where they are to stand. Over another tag or under `kept` (the HUD),
/// its tail through another tag or another's through it, its tail across one of `marks` but its own, far off its own
/// pad, where it no longer reads as that pad's price, or cut by the edge of `screen` as the view has moved on under
/// it, a tag is worse off. One that holds its lean is crowded as that lean is now, not as it was when chosen. All in
/// canvas units on the screen.
std::vector<TagTaken> TakeChosen(std::span<const HeldTag> tags, std::span<const Engine::Rect> kept,
                                 std::span<const TagMark> marks,
                                 const std::optional<Engine::Rect>& screen = std::nullopt);

std::vector<Engine::Vec2> LeansApart(std::span<const Engine::Rect> tags, std::span<const Engine::Vec2> places,
                                     std::span<const Engine::Rect> kept, const Engine::Rect& screen,
                                     std::span<const TagMark> marks = {}, std::span<const Engine::Vec2> now = {});

} // namespace Content
