#include "content/facilities/Billboards.h"

#include "content/facilities/CardPlacement.h"
#include "content/facilities/FlyingGoods.h"
#include "content/guide/GuideArrow.h"
#include "content/particles/Particles.h"
#include "content/ui/Ui.h"
#include "content/ui/layouts/Hud.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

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

std::vector<Ref<Bobbing>>& Bobbings() {
    static std::vector<Ref<Bobbing>> bobbings;
    return bobbings;
}

/// Floats a bubble up and down, thins it out while it hides the avatar or the guide's way, and moves it aside from the
/// price tags, the guide's chevrons and pointer, and the HUD.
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
        const Vec3 now = GetObject().LocalPosition();
        std::optional<Rect> reach;
        for (const float height : {0.0f, kBobHeight}) {
            GetObject().SetLocalPosition({now.x, height, now.z});
            if (const auto drawn = DrawnOnScreen(camera, sign))
                reach = reach ? Rect{glm::min(reach->min, drawn->min), glm::max(reach->max, drawn->max)} : *drawn;
        }
        GetObject().SetLocalPosition(now);
        return reach;
    }

    void LateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        Object& sign = fade->GetObject();
        const auto home = RestingOnScreen(*camera, sign);
        if (!home)
            return;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        std::vector<Rect> others = GuideArrowOnScreen(*camera);
        // One out of sight is cut by nothing, and stays out there.
        if (!home->Intersection(Rect{Vec2(0), Service<Screen>().Size()}).IsEmpty())
            std::ranges::copy(HudReachingPastTheEdges(home->Size()), std::back_inserter(others));
        const Vec2 way = WayOffTags(*camera, *home, kTagClearance, others) / pixels - aside_;
        const float step = kAsideSpeed * Time::Delta();
        aside_ = glm::length(way) <= step ? aside_ + way : aside_ + glm::normalize(way) * step;
        ShiftOnScreen(*camera, sign, aside_ * pixels);
    }

    // Not by a tween, which would go on for every bubble ever shown, hidden or not.
    void Update() override {
        swing_ = std::fmod(swing_ + Time::Delta() / kBobSeconds, 2.0f);
        Vec3 position = GetObject().LocalPosition();
        position.y = kBobHeight * (1 - std::cos(swing_ * std::numbers::pi_v<float>)) / 2;
        GetObject().SetLocalPosition(position);
        fade->alpha = MoveTowards(fade->alpha, HidesAvatar() || HidesTheGuide() ? kThinnedAlpha : 1,
            Time::Delta() * kFadeSpeed);
        // The coins or arrows that rise from it thin out with it.
        if (fade->alpha != sparklesAlpha_ && GetObject().Parent()) {
            sparklesAlpha_ = fade->alpha;
            for (ParticleEffect* sparkles : GetObject().Parent()->GetAllInChildren<ParticleEffect>())
                sparkles->settings.colorOverLife = Curve<Vec4>{{0, Vec4(1, 1, 1, sparklesAlpha_)}};
        }
    }

private:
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

    float swing_ = 0; ///< 0 to 1 on the way up, and on to 2 on the way down
    float sparklesAlpha_ = 1;
    Vec2 aside_{0}; ///< canvas units on the screen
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

Object& AddEarningsBubble(Object& parent, Vec3 position) {
    Object& bubble = AddIconBubble(parent, "coins", position);
    AddParticles(bubble, "Coins", Particles::CoinsWaiting);
    return bubble;
}

Object& AddUpgradeBubble(Object& parent, Vec3 position) {
    Object& bubble = AddIconBubble(parent, "arrow_up", position);
    AddParticles(bubble, "Arrows", Particles::UpgradeReady);
    return bubble;
}

} // namespace Content
