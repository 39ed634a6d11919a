#include "content/facilities/Billboards.h"

#include "content/facilities/CardPlacement.h"
#include "content/facilities/FlyingGoods.h"
#include "content/guide/GuideArrow.h"
#include "content/particles/Particles.h"
#include "content/ui/Ui.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/PriceTagMotion.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <span>

namespace Content {

using namespace TWGame;

namespace {

constexpr float kPanelWidth = 270;
constexpr float kBubbleScale = 0.72f; // many are in view at once, and must not crowd out the park
constexpr float kBobHeight = 0.5f;
constexpr float kBobSeconds = 0.8f;
constexpr float kThinnedAlpha = 0.3f;
constexpr float kHiddenAlpha = 0.1f;
constexpr float kFadeSpeed = 5;    // alpha a second
constexpr float kTagClearance = 6; // canvas units between a bubble and a price tag
constexpr float kAsideSpeed = 900; // canvas units a second, so that a bubble glides aside
constexpr float kEdgeRoom = 10;    // canvas units kept between a bubble and the screen's edge
/// Canvas units on the screen: how much farther a bubble goes to keep off the avatar's figure, so that it still stands
/// plainly over its own building. Beyond that it thins out over her.
constexpr float kAvatarReach = 110;
/// How far from a bubble, in the park, the doorsteps lie that it might come over.
constexpr float kDoorstepsNear = 20;
/// Collected goods burst from the front of the roof, clear of the panel.
constexpr Vec3 kBurstOffset{0, -4, -4.5f};

class Bobbing;

/// The HUD, which is drawn over the park and would cut a bubble that passed under it: its counters, its tabs and its
/// buttons, in pixels, grown so that with the clearance that a bubble keeps from everything they keep the price tags'
/// room round them (`kClearOfHud`). Those at an edge of the screen reach on past it by `room`, so that a bubble moves
/// off them onto the screen rather than out of it.
std::vector<Rect> HudReachingPastTheEdges(Vec2 room) {
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    std::vector<Rect> hud = HudRects();
    for (Rect& each : hud) {
        each = each.Expanded((kClearOfHud - kTagClearance) * ScreenCanvas::PixelsPerUnit());
        for (int axis = 0; axis < 2; ++axis) {
            if (each.min[axis] <= screen.min[axis])
                each.min[axis] -= room[axis];
            if (each.max[axis] >= screen.max[axis])
                each.max[axis] += room[axis];
        }
    }
    return hud;
}

/// Where a bubble on the world canvas `sign` is drawn, in pixels, with the tail that points down from it: without it,
/// the tail of one kept clear of a button below it reached down onto the button's top.
std::optional<Rect> WithItsTail(const Camera& camera, Object& sign) {
    std::optional<Rect> drawn = DrawnOnScreen(camera, sign);
    if (!drawn)
        return drawn;
    if (const auto tail = TailDrawnOnScreen(camera, sign)) {
        for (const Vec2& corner : tail->corners)
            *drawn = Rect{glm::min(drawn->min, corner), glm::max(drawn->max, corner)};
    }
    return drawn;
}

/// The same, with no offset from its parent.
std::optional<Rect> RestingWithItsTail(const Camera& camera, Object& sign) {
    return AtRest(sign, [&] { return WithItsTail(camera, sign); });
}

/// `hud` grown so that `rect` stays off it wherever `around`, which holds `rect` and goes with it, stays off it.
Rect GrownBy(const Rect& hud, const Rect& rect, const Rect& around) {
    return {hud.min - (around.max - rect.max), hud.max + (rect.min - around.min)};
}

/// The box, in the space of `sparkles`, that the coins or arrows rising from it may fill at most.
Bounds RisingRoom(const ParticleEffect& sparkles) {
    const ParticleSettings& rising = sparkles.settings;
    const float rise = rising.speed.max * rising.lifetime.max;
    const float drift = rise * std::sin(glm::radians(rising.spread));
    float grown = 0; // as it pops up, past its size
    for (int step = 0; step <= 20; ++step)
        grown = std::max(grown, rising.sizeOverLife.At(static_cast<float>(step) / 20));
    const float size = rising.size.max * grown;
    const Vec3 half = rising.area / 2.0f + Vec3(size / 2 + drift, size / 2, size / 2 + drift);
    Bounds room;
    room.Include(-half);
    room.Include(half + Vec3(0, rise, 0));
    return room;
}

std::vector<Ref<Bobbing>>& Bobbings() {
    static std::vector<Ref<Bobbing>> bobbings;
    return bobbings;
}

/// Floats a bubble up and down, thins it out while it hides the avatar, the guide's way or a price tag, and moves it
/// aside from the price tags and the pads on offer, the guide's chevrons and pointer, and the HUD, with the coins or arrows that rise from it; where it
/// would still lie under the HUD it hides.
class Bobbing : public Component {
public:
    Ref<CanvasGroup> fade;

    void OnEnable() override {
        std::erase_if(Bobbings(), [this](const Ref<Bobbing>& bobbing) { return !bobbing || bobbing == this; });
        Bobbings().emplace_back(*this);
    }

    /// Where the bubble is drawn on the screen, in pixels, from the bottom to the top of its bob.
    std::optional<Rect> Reach(const Camera& camera) {
        Object& sign = fade->GetObject();
        if (!sign.IsActive() || fade->alpha < kHiddenAlpha)
            return std::nullopt;
        return Swept(camera, DrawnOnScreen);
    }

    void LateUpdate() override {
        isUnderHud_ = false;
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        Object& sign = fade->GetObject();
        // Placed from all that it covers as it bobs, not from where it has bobbed to: from there, with one way out up
        // and one down that cost much the same, it glided from one to the other as it bobbed.
        const auto home = Swept(*camera, RestingOnScreen);
        if (!home)
            return;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        std::vector<Rect> others = GuideArrowOnScreen(*camera);
        // Nor does it hide the pad of a board on offer near it, as the burger stand's coins did the one behind it.
        const Rect near = home->Expanded(std::max(home->Size().x, home->Size().y));
        for (const Rect& pad : PadsOnScreen(*camera)) {
            if (!pad.Intersection(near).IsEmpty())
                others.push_back(pad);
        }
        // Off its own doorstep too, which shows her where to stand: over the mat, it hid where she had to stand. And off
        // the doorsteps beside it, as the burger stand's coins hid the mat of the bank next door, where she stands for
        // its Collect All.
        if (const KeptFromTags* doorstep = OwnDoorstep()) {
            if (const auto mat = doorstep->OnScreen(*camera))
                others.push_back(*mat);
        }
        for (const Ref<KeptFromTags>& kept : KeptFromTags::Shown()) {
            if (kept.Get() == OwnDoorstep() || !kept->GetObject().Get<DoorstepMat>() ||
                glm::length(Flat(kept->GetObject().Position() - GetObject().Position())) > kDoorstepsNear)
                continue;
            if (const auto mat = kept->OnScreen(*camera); mat && !mat->Intersection(near).IsEmpty())
                others.push_back(*mat);
        }
        // One out of sight is cut by nothing, and stays out there. Its tail keeps off the HUD with it: it reached down
        // onto the top of a button just below it. One that shows keeps off the screen's edges as off the HUD: the
        // gate's coins by the ticket lanes hung half out past the right edge.
        const Rect withTail = Swept(*camera, RestingWithItsTail).value_or(*home);
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        if (!home->Intersection(screen).IsEmpty()) {
            for (const Rect& hud : HudReachingPastTheEdges(withTail.Size()))
                others.push_back(GrownBy(hud, *home, withTail));
            const Vec2 past = withTail.Size() + Vec2(kEdgeRoom * pixels);
            const Rect inside = screen.Expanded(-kEdgeRoom * pixels);
            for (const Rect& edge :
                {Rect{{inside.min.x - past.x, screen.min.y - past.y}, {inside.min.x, screen.max.y + past.y}},
                    Rect{{inside.max.x, screen.min.y - past.y}, {inside.max.x + past.x, screen.max.y + past.y}},
                    Rect{{screen.min.x - past.x, inside.min.y - past.y}, {screen.max.x + past.x, inside.min.y}},
                    Rect{{screen.min.x - past.x, inside.max.y}, {screen.max.x + past.x, inside.max.y + past.y}}})
                others.push_back(GrownBy(edge, *home, withTail));
        }
        const Vec2 way = WayOff(*camera, *home, others) / pixels - aside_;
        const float step = kAsideSpeed * Time::Delta();
        aside_ = glm::length(way) <= step ? aside_ + way : aside_ + glm::normalize(way) * step;
        ShiftOnScreen(*camera, sign, aside_ * pixels);
        // The coins or arrows that rise from it go aside with it, rather than stay over what it moved off.
        const Vec3 moved = sign.Position() - GetObject().Position();
        for (ParticleEffect* sparkles : Sparkles())
            sparkles->GetObject().SetPosition(sparkles->GetObject().Parent()->Position() + moved);
        // Where it would still lie under a counter, a tab or a button of the HUD, which would cut it, as while it
        // glides out from under one, it hides at once, before it is drawn there.
        const auto drawn = WithItsTail(*camera, sign);
        isUnderHud_ = drawn && std::ranges::any_of(HudRects(), [&](const Rect& hud) {
            return !drawn->Intersection(hud).IsEmpty();
        });
        // So too where the screen's edge would still cut it: whole, or not at all.
        isUnderHud_ = isUnderHud_ || (drawn && !drawn->Intersection(screen).IsEmpty() &&
                                         drawn->Intersection(screen) != *drawn);
        if (isUnderHud_)
            fade->alpha = 0;
        // The coins or arrows spill out round it as they rise: where they would come onto the HUD, as round one slid up
        // just clear of the dinosaur book, none is drawn.
        const float clearance = kClearOfHud * pixels;
        isRisingClear_ = std::ranges::none_of(Sparkles(), [&](const ParticleEffect* sparkles) {
            const Bounds room = RisingRoom(*sparkles).Transformed(sparkles->GetObject().WorldMatrix());
            const auto rising = BoundsOnScreen(*camera, room);
            return rising && std::ranges::any_of(HudRects(), [&](const Rect& hud) {
                return !rising->Intersection(hud.Expanded(clearance)).IsEmpty();
            });
        });
    }

    // Not by a tween, which would go on for every bubble ever shown, hidden or not.
    void Update() override {
        swing_ = std::fmod(swing_ + Time::Delta() / kBobSeconds, 2.0f);
        Vec3 position = GetObject().LocalPosition();
        position.y = kBobHeight * (1 - std::cos(swing_ * std::numbers::pi_v<float>)) / 2;
        GetObject().SetLocalPosition(position);
        if (!isUnderHud_)
            fade->alpha = MoveTowards(fade->alpha, HidesAvatar() || HidesTheGuide() || CoversATag() ? kThinnedAlpha : 1,
                Time::Delta() * kFadeSpeed);
        // The coins or arrows that rise from it thin out with it.
        if (const float alpha = isRisingClear_ ? fade->alpha : 0; alpha != sparklesAlpha_) {
            sparklesAlpha_ = alpha;
            for (ParticleEffect* sparkles : Sparkles())
                sparkles->settings.colorOverLife = Curve<Vec4>{{0, Vec4(1, 1, 1, sparklesAlpha_)}};
        }
    }

private:
    /// The mat of the doorstep of what it stands over, if that has one: the first found going up from the bubble.
    const KeptFromTags* OwnDoorstep() {
        if (!isDoorstepSought_) {
            isDoorstepSought_ = true;
            for (const Object* up = GetObject().Parent(); up && !doorstep_; up = up->Parent()) {
                for (const Object* child : up->Children()) {
                    if (child->Get<DoorstepMat>() && child->Get<KeptFromTags>())
                        doorstep_ = *child->Get<KeptFromTags>();
                }
            }
        }
        return doorstep_.Get();
    }

    /// The coins or arrows that rise from it, beside it under its bubble.
    std::vector<ParticleEffect*> Sparkles() const {
        return GetObject().Parent() ? GetObject().Parent()->GetAllInChildren<ParticleEffect>()
                                    : std::vector<ParticleEffect*>{};
    }

    /// The union of what `look` sees of the bubble at the bottom and at the top of its bob.
    std::optional<Rect> Swept(const Camera& camera,
        const std::function<std::optional<Rect>(const Camera&, Object&)>& look) {
        const Vec3 now = GetObject().LocalPosition();
        std::optional<Rect> reach;
        for (const float height : {0.0f, kBobHeight}) {
            GetObject().SetLocalPosition({now.x, height, now.z});
            if (const auto drawn = look(camera, fade->GetObject()))
                reach = reach ? Rect{glm::min(reach->min, drawn->min), glm::max(reach->max, drawn->max)} : *drawn;
        }
        GetObject().SetLocalPosition(now);
        return reach;
    }

    /// The way that takes the bubble, resting at `home` (all that it covers as it bobs), off the price tags, and off
    /// `others` (the HUD and the guide's marks); and off the avatar's figure too, her hat as well, where that takes a
    /// short way more and leaves it as clear of the rest. Else it stays, and thins out over her. All in pixels.
    Vec2 WayOff(const Camera& camera, const Rect& home, std::span<const Rect> others) {
        const Vec2 off = WayOffTags(camera, home, kTagClearance, others);
        const auto reachingHer = FigureFromAbove(camera);
        if (!reachingHer)
            return off;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        const Rect placed{home.min + off, home.max + off};
        if (placed.Intersection(reachingHer->Expanded(kTagClearance * pixels)).IsEmpty())
            return off;
        std::vector<Rect> andHer(others.begin(), others.end());
        andHer.push_back(*reachingHer);
        const std::vector<Rect> kept = KeptOffTags(camera, home, kTagClearance, andHer);
        const Vec2 clear = LeastWayOff(home, kept);
        const Rect moved{home.min + clear, home.max + clear};
        const bool isClear =
            std::ranges::all_of(kept, [&](const Rect& each) { return moved.Intersection(each).IsEmpty(); });
        return isClear && glm::length(clear - off) <= kAvatarReach * pixels ? clear : off;
    }

    // Anywhere from the bottom to the top of its bob, so that it does not blink as it bobs on and off her hat.
    bool HidesAvatar() {
        const Ref<Camera> camera = Camera::Main();
        const auto reach = camera ? Reach(*camera) : std::nullopt;
        return reach && HidesAvatarFromAbove(*camera, *reach);
    }

    // Where it can move no farther off the guide's chevrons or pointer, as over the lane that leads to its own gate's
    // doorstep, the way shows through it.
    bool HidesTheGuide() const {
        const Ref<Camera> camera = Camera::Main();
        const auto drawn = camera ? DrawnOnScreen(*camera, fade->GetObject()) : std::nullopt;
        return drawn && std::ranges::any_of(GuideArrowOnScreen(*camera), [&](const Rect& mark) {
            return !drawn->Intersection(mark).IsEmpty();
        });
    }

    // Gliding aside from one place clear of the price tags to another, as while she walks by a nest whose newcomer's
    // picture floats over its gate, it passed over a tag between them and hid its price: it thins while it does.
    bool CoversATag() const {
        const Ref<Camera> camera = Camera::Main();
        const auto drawn = camera ? DrawnOnScreen(*camera, fade->GetObject()) : std::nullopt;
        return drawn && std::ranges::any_of(SightsOnScreen(*camera, true), [&](const SightOnScreen& tag) {
            return !drawn->Intersection(tag.rect).IsEmpty();
        });
    }

    float swing_ = 0; ///< 0 to 1 on the way up, and on to 2 on the way down
    float sparklesAlpha_ = 1;
    bool isUnderHud_ = false;
    bool isRisingClear_ = true; ///< no coin or arrow rising from it would come onto the HUD
    Vec2 aside_{0};             ///< canvas units on the screen
    bool isDoorstepSought_ = false;
    Ref<const KeptFromTags> doorstep_;
};

Element StoreBar(RevenueBillBord::StoreRow& field, std::string_view icon, Tone tone) {
    return Row({.gap = 6}, Icon(icon, 50), ProgressBar(field.slider, field.text, tone, 40).Grow())
        .Stretch()
        .Bind(field.row);
}

} // namespace

std::vector<Rect> BubblesOnScreen(const Camera& camera) {
    std::vector<Rect> shown;
    for (const Ref<Bobbing>& bobbing : Bobbings()) {
        if (bobbing && bobbing->IsRunning()) {
            if (const auto reach = bobbing->Reach(camera))
                shown.push_back(*reach);
        }
    }
    return shown;
}

void BuildBillboard(ConstructionBillboardPresenter& presenter, std::vector<Element> details) {
    Object& root = presenter.GetObject();
    auto& billboard = root.AddChild("Panel").Add<RevenueBillBord>();
    presenter.billBord = billboard;
    presenter.bubbles = billboard.bubbles = root.AddChild("Bubbles");
    billboard.collectionAnimationPresenter = AddCollectionAnimation(root, kBurstOffset);

    const Element revenue = Column({.gap = 4})
                                .With(std::move(details))
                                .With(StoreBar(billboard.coinCapacity, "coin", Tone::Gold),
                                    StoreBar(billboard.diamondCapacity, "diamond", Tone::Blue).Hidden())
                                .MinSize(kPanelWidth, 0)
                                .Stretch()
                                .Bind(presenter.revenueGroup);
    Billboard(Bubble(
                  Column({.gap = 4},
                      Row(TextSize(32, Label(billboard.title, TextStyle::Value)).MaxWidth(400),
                          Label(billboard.levelText, TextStyle::Value).Tinted(ShadesOf(Tone::Orange).dark)),
                      revenue)))
        .Bind(billboard.canvas)
        .Bind(billboard.canvasGroup)
        .Do([](Object& object) { object.Add<CardPlacement>(); })
        .Hidden()
        .Build(billboard.GetObject());
}

Element FareRow(Ref<Text>& fare) {
    return Row({.gap = 6},
        Icon("coin", 32),
        TextSize(28, Label(fare, TextStyle::Value)),
        TextSize(22, Label("billboard_per_visitor", TextStyle::Small)));
}

void BuildRevenueBillboard(RevenueConstructionBillboardPresenter& presenter) {
    BuildBillboard(presenter, {FareRow(presenter.fareText)});
    presenter.coinParticle = AddEarningsBubble(*presenter.bubbles);
}

Object& AddBobbingBubble(Object& parent, std::string name, const Element& content, Vec3 position) {
    Object& bubble = parent.AddChild(std::move(name), position).SetActive(false);
    Object& floating = bubble.AddChild("Float");
    Object& sign = Billboard(Bubble(content)).Bind(floating.Add<Bobbing>().fade).Build(floating);
    sign.SetLocalScale(kBubbleScale).Require<WorldCanvas>().sortingOrder = -1; // never over a billboard or a price
    return bubble;
}

Object& AddIconBubble(Object& parent, std::string_view icon, Vec3 position) {
    return AddBobbingBubble(parent, std::string(icon), Icon(icon, 64), position);
}

// What rises from a bubble starts anywhere across a patch wider than the bubble, and rises past the avatar standing at
// the doorstep in front of it: it passes behind her, as the bubble's building stands behind her. A coin rising from
// the Harbour Bank's bubble, which had glided off her hat to beside her head, was drawn over her face.
Object& AddEarningsBubble(Object& parent, Vec3 position) {
    Object& bubble = AddIconBubble(parent, "coins", position);
    LieUnderFigures(AddParticles(bubble, "Coins", Particles::CoinsWaiting));
    return bubble;
}

Object& AddUpgradeBubble(Object& parent, Vec3 position) {
    Object& bubble = AddIconBubble(parent, "arrow_up", position);
    LieUnderFigures(AddParticles(bubble, "Arrows", Particles::UpgradeReady));
    return bubble;
}

} // namespace Content
