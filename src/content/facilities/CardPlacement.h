#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Camera;
class CanvasGroup;
class Object;
} // namespace Engine

// A building's card floats over the park while the avatar is near. It moves aside from what the player needs to see.
namespace Content {

/// Something that a building's card must leave in sight, such as a price tag or the HUD's counters: a world canvas, a
/// widget on the screen, or models.
class Sight : public Engine::Component {
public:
    /// Of a price board and its tag, which a card covers only when there is no other way: that is worse than
    /// covering anything else, or than being cut by the edge of the screen.
    static constexpr float kPriceWeight = 8;
    /// Of the avatar, and of the places that the avatar is led to or stands on to use a building.
    static constexpr float kStandingWeight = 3;

    /// How much worse it is to cover this than a widget of the HUD.
    float weight = 1;
    /// A widget that pops past its size for a moment, and then gives way to the cards, counts at its own size, so that
    /// no card moves off it and back each time it pops.
    bool atItsSize = false;

    /// Where it shows on the screen, in pixels, if it does.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;

    void OnEnable() override;
};

/// On the models of a shop: the giant on its roof, what the shop is known by, which the cards and the tabs at the side
/// of the screen leave in sight.
class RoofGiant : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Where the giant is drawn on the screen, in pixels, if it shows.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;
    /// Where it will stand once its shop has come in, as it pops up growing past its size and back.
    std::optional<Engine::Rect> SettledOnScreen(const Engine::Camera& camera) const;
};

/// On the models that a building is known by where they stand apart from its roof, such as a gate's sign over its
/// arch: what pops up beside a dinosaur leaves them in sight where it can, as it does the giants on the shops' roofs.
class Landmark : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// On what a gate is made of that the cards keep off, as a shop's card keeps off the giant on its roof: its arch, its
/// sign, its statues and what its levels add. Its own card stands beside them, its tail pointing back at them, and the
/// cards beside it keep off them too. Each covers as little of them as it can, as they are drawn, where no place by
/// its building leaves them whole: the opening under an arch is not its body.
class WholePart : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// On the models of a building that has a card, such as a bank or a gate: the cards of the buildings beside it stand
/// clear of it where their place by their own building allows, as they keep off their own building's top.
class BuildingBody : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where the buildings that have cards are drawn on the screen, in pixels, as they will stand once they have come in,
/// those that show but for the one that `card` belongs to.
std::vector<Engine::Rect> OtherBuildingsOnScreen(const Engine::Camera& camera, const Engine::Object& card);

/// A sight where it shows on the screen, in pixels.
struct SightOnScreen {
    Engine::Rect rect;
    float weight = 1;
    bool isTag = false; ///< a price board's tag, with its number
};

/// Every sight that shows now, or only the price tags.
std::vector<SightOnScreen> SightsOnScreen(const Engine::Camera& camera, bool tagsOnly = false);

/// Where a world canvas is drawn on the screen, in pixels.
std::optional<Engine::Rect> DrawnOnScreen(const Engine::Camera& camera, Engine::Object& canvas);
/// What `measure` finds of `canvas` as it would stand with no offset from its parent.
template <typename Canvas, typename Measure>
auto AtRest(Canvas& canvas, Measure measure) {
    const auto offset = canvas.LocalPosition();
    canvas.SetLocalPosition({});
    auto found = measure();
    canvas.SetLocalPosition(offset);
    return found;
}
/// Where a world canvas would be drawn on the screen, in pixels, with no offset from its parent.
std::optional<Engine::Rect> RestingOnScreen(const Engine::Camera& camera, Engine::Object& canvas);
/// Where a box in the world is drawn on the screen, in pixels, if it is not empty and in front of the camera.
std::optional<Engine::Rect> BoundsOnScreen(const Engine::Camera& camera, const Engine::Bounds& bounds);
/// Where the models under `root` are drawn on the screen, in pixels, if any show.
std::optional<Engine::Rect> ModelsDrawnOnScreen(const Engine::Camera& camera, const Engine::Object& root);

/// The shortest way that takes `rect` off all of `kept`, or the one that leaves the least of them covered. With
/// `screen`, what a way leaves of `rect` off it counts as covered, and the ways to its edges are tried too. No way is
/// longer than `reach` (pixels).
Engine::Vec2 LeastWayOff(const Engine::Rect& rect, std::span<const Engine::Rect> kept,
    const std::optional<Engine::Rect>& screen = std::nullopt,
    float reach = std::numeric_limits<float>::infinity());
/// The same for several rects that go together, as what the camera's lean moves as one: the way that leaves the least
/// of all of them covered.
Engine::Vec2 LeastWayOff(std::span<const Engine::Rect> rects, std::span<const Engine::Rect> kept,
    const std::optional<Engine::Rect>& screen = std::nullopt,
    float reach = std::numeric_limits<float>::infinity());

/// How far a bubble's tail stretches at most to reach what it points at, as many times its own length.
inline constexpr float kTailMostStretch = 3;

/// Points the tail of a bubble on `canvas`, a world canvas that has moved by `shift` (canvas units on the screen) from
/// where it rests at `resting` (pixels), back at the place just below its resting place, leaning and stretching it as
/// far as it must, up to `mostStretch`.
void AimTailHome(Engine::Object& tail, Engine::Object& canvas, const Engine::Rect& resting, Engine::Vec2 shift,
    float mostStretch = kTailMostStretch);

/// A bubble's tail as it is drawn on the screen, in pixels: the two ends of its root and its tip.
struct TailOnScreen {
    std::array<Engine::Vec2, 3> corners;

    /// Whether some of it lies inside `rect`, more than on its edge.
    bool Meets(const Engine::Rect& rect) const;
};

/// Where the tail of the bubble on the world canvas `canvas` is drawn, if it shows.
std::optional<TailOnScreen> TailDrawnOnScreen(const Engine::Camera& camera, Engine::Object& canvas);

/// Points the tail of a bubble on `canvas`, a world canvas drawn at `drawn`, at `target` (both pixels), leaning and
/// stretching it as far as it may.
void AimTailAt(Engine::Object& tail, Engine::Object& canvas, const Engine::Rect& drawn, Engine::Vec2 target);

/// Moves a world canvas by `shift`, in pixels on the screen, from its parent's place.
void ShiftOnScreen(const Engine::Camera& camera, Engine::Object& canvas, Engine::Vec2 shift);

/// The shortest way, in pixels, that takes `rect` (pixels) off the price tags near it, and off those of `others`
/// (pixels) near it, `clearance` canvas units apart.
Engine::Vec2 WayOffTags(const Engine::Camera& camera, const Engine::Rect& rect, float clearance,
    std::span<const Engine::Rect> others = {});
/// What that way takes `rect` off: the price tags and `others` near it, grown by `clearance` canvas units.
std::vector<Engine::Rect> KeptOffTags(const Engine::Camera& camera, const Engine::Rect& rect, float clearance,
    std::span<const Engine::Rect> others = {});

/// Where the pads on offer are drawn on the screen, in pixels: the squares of their faces.
std::vector<Engine::Rect> PadsOnScreen(const Engine::Camera& camera);

/// Where the place that the guide points at and its pointer are on the screen, in pixels, while they show.
std::vector<Engine::Rect> GuideGoalOnScreen(const Engine::Camera& camera);

/// Where the giants on the roofs of the shops are drawn on the screen, in pixels, those that show. `settled`: where
/// they will stand once their shops have come in.
std::vector<Engine::Rect> RoofGiantsOnScreen(const Engine::Camera& camera, bool settled = false);

/// Where the landmarks are drawn on the screen, in pixels, those that show.
std::vector<Engine::Rect> LandmarksOnScreen(const Engine::Camera& camera);

/// Where the buildings' cards that show are drawn on the screen, in pixels: what a passing toast or "+count" leaves
/// to be read.
std::vector<Engine::Rect> CardsOnScreen(const Engine::Camera& camera);

/// Where the panels of the dialogs that show are drawn, in pixels, with the ribbons and close buttons that stand out of
/// them, as they will be once they have popped up.
std::vector<Engine::Rect> DialogPanelsOnScreen();

/// Where the avatar's figure is drawn on the screen, in pixels, if it shows: its body, or the car that it rides.
std::optional<Engine::Rect> AvatarOnScreen(const Engine::Camera& camera);

/// Whether something drawn at `rect` (pixels) over the park would hide some of the avatar's figure, more than the
/// empty corners of the box round it.
bool HidesAvatar(const Engine::Camera& camera, const Engine::Rect& rect);
bool HidesAvatar(const Engine::Camera& camera, const TailOnScreen& tail);
/// The same for what floats over the park, such as a bubble over a nest or a face over a visitor's head: it meets the
/// avatar from above, where her hat and head stand up to the top of the box round her, which counts to its top.
bool HidesAvatarFromAbove(const Engine::Camera& camera, const Engine::Rect& rect);
/// What of the box round the avatar's figure that meets what comes down over her, in pixels: from the tip of her hat
/// to her knees, less the mostly empty strips at its sides.
std::optional<Engine::Rect> FigureFromAbove(const Engine::Camera& camera);

/// On a world canvas that pops up for a moment, such as the "+count" over collected goods: it moves the shortest way
/// off the avatar, the price tags and the pads on offer, beside the avatar or above its head but never down over its
/// feet, and stays on the screen. It is placed for the size it grows to as it pops up, and glides while it shows.
class ClearOfAvatar : public Engine::Component {
public:
    /// Optional: the models of the building whose takings it counts, whose top (where a shop's giant stands) it
    /// leaves in sight where it can, and that building's card.
    Engine::Ref<Engine::Object> building;
    Engine::Ref<Engine::Object> card;
    /// Canvas units on the screen: how far it may go from where it rises, so as to be seen over what it counts for,
    /// such as the animal whose mood rose, even where that leaves some of what it keeps off covered.
    float reach = std::numeric_limits<float>::infinity();

    void OnEnable() override { isShown_ = false; }
    void LateUpdate() override;

private:
    Engine::Vec2 aside_{0}; ///< canvas units on the screen
    bool isShown_ = false;
};

/// On a screen widget that shows for a moment, such as a toast: each time it is switched on, and again when another
/// dialog comes up while it shows, it sets its widget vertically where the sights, the buildings' cards, the place the
/// guide points at, the shops' roof giants, the gates' signs and the other dialogs' panels are least covered, as near
/// its resting place as that allows. `lift` is where its content will have risen to by then, in canvas units from the
/// widget. With `besideDialogs`, while another dialog shows it is placed from where that dialog's own rule has set its
/// content, and never over that dialog's title or buttons.
class ClearOfSights : public Engine::Component {
public:
    Engine::Ref<Engine::Object> content;
    float lift = 0;
    bool besideDialogs = false;

    void OnEnable() override { isPlaced_ = false; }
    void LateUpdate() override;

private:
    bool isPlaced_ = false;
    std::size_t dialogsPlacedBeside_ = 0; ///< how many other dialogs showed as it was placed
    std::optional<Engine::Vec2> resting_; ///< the anchored position it was given
};

/// On a screen layer of pictures that pass over the park for a moment, such as the goods that fly to the HUD, whose
/// way is set: each of them passes behind a building's card and behind the avatar, her hat and head too, unseen while
/// it meets one, and thins out while it is drawn over a price tag, so that what the player reads there shows through.
/// Thinned over a card, a coin still lay over its words; thinned over her, over her face.
class ThinOverSigns : public Engine::Component {
public:
    void LateUpdate() override;
};

/// On what pops up over a head for a moment, such as the faces over a visitor's: each particle effect at or below its
/// object thins out while its particles are drawn over the avatar, who shows through.
class ThinOverAvatar : public Engine::Component {
public:
    void LateUpdate() override;
};

/// On a visitor's ring: it lies under the price tags, and thins out while it is drawn over one, so that the tag's
/// number reads through it, and while it floats over the avatar, her hat and head too, who shows through.
class UnderTags : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> fade;

    void OnEnable() override { isShown_ = false; }
    void LateUpdate() override;

private:
    bool isShown_ = false;
};

/// On the world canvas of a building's card: it rests where it was put, and moves as little as it can so as to cover
/// no sight, the avatar, nor the place that the guide points at and its pointer, to keep clear of the HUD's buttons
/// and on the screen, and to leave the building's own top in sight, and the giants on the shops' roofs. It keeps by
/// its building: the tail of its bubble points back at where it rests, and the card goes no farther than the tail
/// reaches there. Where every such place would cover the avatar, a price, what the guide points at, a giant or the
/// screen's edge, it hides until one is clear. The tail is part of the card, so it stops short of the avatar, a price
/// tag or a pad on offer, or hides where it cannot.
class CardPlacement : public Engine::Component {
public:
    Engine::Ref<Engine::Object> building; ///< optional: the models that the card must not cover
    Engine::Ref<Engine::Object> doorstep; ///< optional: where the avatar stands to use the building, kept as it is
    /// Optional: the models that the building is known by, as a gate's sign, which the card leaves in sight wherever
    /// a place by its building allows.
    Engine::Ref<Engine::Object> face;
    /// How much of the card shows, 0 to 1, by whether it found a place by its building.
    float Seen() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Vec3 resting_{0};
    Engine::Vec2 shift_{0}; ///< canvas units on the screen, as last applied
    Engine::Ref<Engine::Object> tail_;
    Engine::Ref<Engine::CanvasGroup> hiding_; ///< on its bubble
    bool isHiding_ = false;                   ///< for want of a clear place by its building
    float clearFor_ = 0;                      ///< seconds that one has been clear while it hides
    bool isShown_ = false;
};

/// On a popup of a screen canvas, such as the buttons offered beside a dinosaur: as a building's card does, it moves
/// as little as it can from where it was put so as to cover no sight, the avatar, nor the place that the guide points
/// at and its pointer, and to keep clear of the HUD's buttons and of the bubbles over buildings and nests, which it
/// would hide whole, and where it can, of what the buildings are known by: the roof giants and the landmarks. It never
/// leaves the screen.
class ScreenPlacement : public Engine::Component {
public:
    /// Optional: the models of what the popup acts on, such as the dinosaur offered a meal. The popup is put over
    /// them rather than where it was, and moves as little off them as it moves off the avatar: it stands beside them.
    std::function<Engine::Object*()> subject;

    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Vec2 resting_{0}; ///< the anchored position it was given
    Engine::Vec2 shift_{0};   ///< canvas units, as last applied
    bool isPlaced_ = false;
    bool isShown_ = false;
};

/// Gives every card of the building or nest at `root` the place where the avatar stands to use it.
void KeepDoorstepInSight(const Engine::Object& root, Engine::Object& doorstep);

} // namespace Content
