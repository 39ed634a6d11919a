#include "content/ui/layouts/Hud.h"

#include "app/Tags.h"
#include "content/facilities/CardPlacement.h"
#include "content/ui/Ui.h"
#include "content/world/ParkHooks.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "hud/main/GuideHandPresenter.h"
#include "hud/main/GuideTextPresenter.h"
#include "hud/main/HidableButtonPresenter.h"
#include "hud/main/SideButtonsPresenter.h"
#include "hud/main/UIPanelPresenter.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace Content {

using namespace TWGame;

namespace {

constexpr float kMargin = 18;
constexpr float kCounterHeight = 52;
constexpr float kCounterIconSize = 70;
/// Of the spot in the middle of a counter's icon that collected goods fly to, shrinking to its size: they are seen to
/// go into the icon rather than land on it.
constexpr float kLandingSize = 20;
constexpr Vec2 kTabSize{270, 94};
constexpr float kTabPitch = 110;
constexpr float kTabIconRoom = 100;
constexpr float kTabShakeStrength = 14;
constexpr Vec2 kCornerIconPlace{0, 14};
/// Beside the visitors' counter, where the newcomers' "+count" pops up: the price tags keep off it whether it shows or
/// not, so that none is covered by it, nor has to jump aside each time it pops.
constexpr float kNewcomersRoom = 104;
constexpr Vec2 kLevelGaugeSize{210, 92};
constexpr float kTopBarGap = 4;
/// Drawn wider than a finger, as the rim of its disc reads a little smaller than the disc.
constexpr float kGearSize = 94;
// The gauge's two amounts sit under it, as wide as it is: the late ones ("249,9M/250M") did not read in the stretch of
// the bar that the badge leaves. Their plate lies over the tip of the badge, so that it ends above the guide's banner
// beside it.
constexpr float kAmountsHeight = 34;
constexpr float kAmountsRise = 12; // over the foot of the gauge
constexpr float kAmountsTextSize = 26;
constexpr float kAmountsInset = 6;
constexpr float kVisitorsTop = 110 + kAmountsHeight - kAmountsRise + 2;

/// Where the goods of a counter, named `name` for them, end their flight.
Element Landing(std::string_view name) {
    return Element(std::string(name)).Size(kLandingSize, kLandingSize).Floating();
}

/// No building's card covers it.
void KeptInSight(Object& object) {
    object.Add<Sight>();
}

/// Dark with a white rim, so that nothing on the HUD is taken for one of the park's cream price tags.
Skin Plate() {
    return {.top = Color::Hex(0x24405C),
        .bottom = Color::Hex(0x2F5677),
        .radius = Skins::kRound,
        .edge = kWhite,
        .edgeWidth = 4,
        .shadow = 4};
}

/// A number with an icon over its left end. Its width is fixed, so nothing jumps as it counts.
Element Counter(const Element& icon, Ref<Text>& value, float width) {
    const float inset = (kCounterIconSize - kCounterHeight) / 2;
    const Element number = TextSize(29, Label(value, TextStyle::Value)).Tinted(kWhite).Fill({44, 0, 12, 0});
    return Element("Counter").Size(width, kCounterIconSize).With(Element("Plate").Fill({22, inset, 0, inset}).Backed(Plate()).With(number), icon.At(Anchor::kLeft));
}

/// On a widget of a layer of its own: it stands where `spot`, a widget of another layer, stands on the screen.
class StandsAt : public Component {
public:
    Ref<Object> spot;

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    void Place() {
        if (!spot)
            return;
        Widget& widget = Widget::Of(GetObject());
        const Vec2 off = Widget::Of(*spot).ScreenRect().Center() - widget.ScreenRect().Center();
        if (off != Vec2(0))
            widget.SetAnchoredPosition(widget.AnchoredPosition() + off / ScreenCanvas::PixelsPerUnit());
    }
};

/// The level gauge's two amounts, which the experience flying in to the badge passes behind: on a layer over the goods
/// that fly to the HUD, where the place kept for them in the gauge is.
Element Amounts(UIPanelPresenter& hud) {
    const Element amounts = Element("AmountsPlate").Size(kLevelGaugeSize.x, kAmountsHeight).Backed(Plate()).With(TextSize(kAmountsTextSize, Label(hud.expText, TextStyle::HudSmall)).Fill({kAmountsInset, 0, kAmountsInset, 0})).At(Anchor::kTopLeft);
    return ScreenLayer(SortOrder::kHud + 2).Named("OverFlyingGoods").With(amounts);
}

Element LevelGauge(UIPanelPresenter& hud) {
    const Element bar = ProgressBar(hud.expSlider, Tone::Purple, kCounterHeight).Backed(Plate());
    const Element amounts = Element("Amounts").Size(kLevelGaugeSize.x, kAmountsHeight).Do(KeptInSight);
    const Element badge = Icon("level_badge", kLevelGaugeSize.y).With(TextSize(34, Label(hud.lvText, TextStyle::Hud)).Fill({16, 0}), Landing("ExpTarget"));
    return Element("Level").Size(kLevelGaugeSize.x, kLevelGaugeSize.y).With(bar.MinSize(0, 0).Width(176).At(Anchor::kRight), badge.At(Anchor::kLeft), amounts.Floating(Anchor::kBottom, {0, kAmountsRise - kAmountsHeight / 2}));
}

Element TopBar(UIPanelPresenter& hud) {
    // The coins get the most room: they run to the widest amounts ("99,9 mil M"), while the diamonds stop short of a
    // million ("99.9万", set wholly in the face of its sign, whose figures are wider). On the narrowest screen they fill
    // the row, which keeps as far from the right edge as from the left.
    return Row({.gap = kTopBarGap},
        LevelGauge(hud),
        Spacer(),
        Counter(Icon("coin", kCounterIconSize).With(Landing("CoinTarget")), hud.coinText, 232),
        Counter(Icon("diamond", kCounterIconSize).With(Landing("DiamondTarget")), hud.diamondText, 172),
        RoundButton(Tone::Teal, hud.settingButton, "gear", kGearSize).Named("Settings"))
        .Named("TopBar")
        .Do(KeptInSight)
        .Do([](Object& object) {
            Placement& placement = Widget::Of(object).EditPlacement();
            placement.anchorMin = Anchor::kTopLeft;
            placement.anchorMax = Anchor::kTopRight;
            placement.margin = {kMargin - 6, kMargin - 4, kMargin - 6, 0};
        });
}

Element Visitors(UIPanelPresenter& hud) {
    return Row({.gap = 8},
        Counter(Icon("visitor", 64), hud.touristCount, 146).Bind(hud.touristUIShiny),
        Label(hud.touristIncremental, TextStyle::Hud).Tinted(ShadesOf(Tone::Green).light).Named("Newcomers"))
        .Named("Visitors")
        .Do(KeptInSight)
        .At(Anchor::kTopLeft, {kMargin + 6, -kVisitorsTop});
}

Element CornerButton(Tone tone, ButtonField& field, const Element& icon, const Element& caption) {
    return Pressable(field, Element("Button").Size(116, 120).Backed(Skins::Button(tone, 34)).With(icon.At(Anchor::kCenter, kCornerIconPlace), caption.Width(108).At(Anchor::kBottom, {0, 6})));
}

Element GuideText(GuideTextPresenter& guide) {
    return Stack({.padding = {26, 10}}, TextSize(28, Label(guide.guiderText, TextStyle::Notice)))
        .Named("GuideText")
        .Do([](Object& object) {
            Sight& sight = object.Add<Sight>();
            sight.weight = Sight::kStandingWeight; // as much as where it leads
            sight.atItsSize = true;
        })
        .Backed(Skins::Glass(30))
        .MaxWidth(490)
        .At(Anchor::kTop, {104, -108}) // beside the visitors' counter, above where billboards pop up
        .Bind(guide.plate);
}

Element GuideHand() {
    return Element("GuideHand").At(Anchor::kBottom, {0, 120}).Size(280, 64).Do([](Object& object) {
        auto& guide = object.Add<GuideHandPresenter>();
        guide.reach = 104;
        const Element knob = Element("Knob").Size(52, 52).Backed(Skins::Flat(kWhite, Skins::kRound));
        Element().Backed(Skins::Glass()).Bind(guide.group).With(Label("hud_drag_to_walk", TextStyle::Hud).MaxWidth(460).Floating(Anchor::kTop, {0, 56}), knob.Bind(guide.hand).With(Icon("hand", 120).At(Anchor::kCenter, {32, -50}))).BuildOn(object);
    });
}

Element LinerBanner(UIPanelPresenter& hud) {
    return Column({.gap = -16}, Icon("ship", 130), Ribbon(Label("hud_liner_coming", TextStyle::Title), Tone::Blue))
        .Named("LinerBanner")
        .At(Anchor::kCenter, {0, 440})
        .Hidden()
        .Bind(hud.manyTouristComingTip)
        .Do([](Object& object) { object.Child("Ribbon").Require<Widget>().catchesTouches = false; });
}

/// How much of a side button is on the screen in each of its states.
struct Reach {
    float tucked = -12; // its shadow too is out of sight
    float peeking = kTabIconRoom;
    float slidIn = 160;
};

/// A drawer at the right edge of the screen, in the given slot from the top: a picture, and behind it a label.
Element SideTab(Ref<HidableButtonPresenter>& field, int slot, Tone tone, Reach reach, const Element& picture,
    const Element& label) {
    const float labelRoom = std::max(reach.slidIn, reach.peeking) - kTabIconRoom;
    return Element().Size(kTabSize.x, kTabSize.y).Backed(Skins::Button(tone, 36)).At(Anchor::kRight, {0, 290 - static_cast<float>(slot) * kTabPitch}).With(picture.At(Anchor::kLeft, {14, 5}), label.Width(labelRoom - 8).At(Anchor::kLeft, {kTabIconRoom, 4})).Bind(field).Do(KeptInSight).Do([&field, reach](Object&) {
        field->hidedX = kTabSize.x - reach.tucked;
        field->shakeStartX = kTabSize.x - reach.peeking;
        field->showX = kTabSize.x - reach.slidIn;
        field->shakeStrength = kTabShakeStrength;
    });
}

Element OfferTab(Ref<HidableButtonPresenter>& field, int slot, Tone tone, Reach reach, std::string_view icon,
    const Element& label) {
    return SideTab(field, slot, tone, reach, Icon(icon, 70), label)
        .With(Icon("ad", 38).Named("PlayMark").At(Anchor::kTopLeft, {-10, 12}).Do(KeptInSight))
        .Do([](Object& object) { object.Add<Button>(); });
}

std::vector<Element> SideTabs(SideButtonsPresenter& side) {
    const Element twice = TextSize(33, Literal("×2", TextStyle::Hud));
    return {
        // The first link of the chain never leaves the screen, so that it can be had at any time.
        OfferTab(side.doubleNPCButtonPresenter, 0, Tone::Green, {.tucked = 94}, "visitors", twice).Named("DoubleNPC"),
        OfferTab(side.doubleCoinButtonPresenter, 1, Tone::Orange, {}, "coins", twice).Named("DoubleCoin"),
        OfferTab(side.gainExtraCoinButtonPresenter, 2, Tone::Purple, {.peeking = 212}, "coin_sack",
            Label(side.gainExtraCoinText, TextStyle::Hud))
            .Named("ExtraCoin"),
        OfferTab(side.onetimeRasiseDionsUpButtonPresenter, 3, Tone::Teal, {}, "mood_happy", Icon("arrow_up", 46))
            .Named("RaiseMoods"),
        SideTab(side.vehicleButtonPresenter, 4, Tone::Blue, {.slidIn = 200},
            ProgressRing(side.vehicleCountDownImage, Tone::Gold, 74).With(Icon("car", 44)),
            Label(side.vehicleCountDownText, TextStyle::Hud))
            .Named("Vehicle"),
    };
}

void BuildHud(Object& root) {
    auto& hud = root.Add<UIPanelPresenter>();
    auto& guide = root.Add<GuideTextPresenter>();
    ScreenLayer(SortOrder::kHud)
        .With(TopBar(hud), Visitors(hud), GuideHand())
        .With(SideTabs(root.Add<SideButtonsPresenter>()))
        .With(
            CornerButton(Tone::Gold, hud.dinoMapButton, Icon("dino", 84).With(Landing("FossilTarget")),
                Label(hud.dinoButtonLable, TextStyle::HudSmall))
                .With(Element("CollectionAnimationDestination").At(Anchor::kCenter, kCornerIconPlace))
                .Named("DinoMapButton")
                .At(Anchor::kBottomLeft, {kMargin, kMargin + 6})
                .Bind(hud.dinoMapUIShiny),
            CornerButton(Tone::Blue, hud.mapButton, Icon("map", 84), Label("hud_map", TextStyle::HudSmall))
                .Named("Map")
                .At(Anchor::kBottomRight, {-kMargin, kMargin + 6}),
            // On a layer of its own, which fades while a dialog stands over it.
            Element("GuideBanner").Fill().With(GuideText(guide)),
            LinerBanner(hud),
            Element("CollectionIcons").Fill(), // last, so that what flies there passes over the rest
            Amounts(hud))
        .Build(root)
        .SetTag(TWConstant::MAIN_UI_CANVAS_TAG);
    if (Object* plate = root.FindDescendant("AmountsPlate"))
        plate->Add<StandsAt>().spot = root.FindDescendant("Amounts");
    // The counters and the newcomers' "+count" beside them.
    if (Object* top = root.FindDescendant("TopBar")) {
        for (Object* each : top->Children()) {
            if (each->Name() != "Spacer")
                guide.keptClear.emplace_back(*each);
        }
    }
    if (Object* amounts = root.FindDescendant("Amounts"))
        guide.keptClear.emplace_back(*amounts);
    if (Object* visitors = root.FindDescendant("Visitors")) {
        for (Object* each : visitors->Children())
            guide.keptClear.emplace_back(*each);
    }
    guide.keptOff = [] {
        const Ref<Camera> camera = Camera::Main();
        std::vector<Rect> kept = camera ? CardsOnScreen(*camera) : std::vector<Rect>{};
        std::ranges::copy(DialogPanelsOnScreen(), std::back_inserter(kept));
        return kept;
    };
}

/// Where a widget of the HUD is on the screen, in pixels, while it shows.
std::optional<Rect> ShownOnScreen(Object* object) {
    if (!object || !object->IsActive())
        return std::nullopt;
    if (const CanvasGroup* fade = object->Get<CanvasGroup>(); fade && fade->alpha < 0.1f)
        return std::nullopt;
    const Rect rect = Widget::Of(*object).ScreenRect().Intersection(Rect{Vec2(0), Service<Screen>().Size()});
    return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

/// Where an object is shown, with what stands out of it, as the play mark over the corner of an offer's tab.
std::optional<Rect> DrawnOnScreen(Object* object) {
    std::optional<Rect> whole = ShownOnScreen(object);
    if (!whole)
        return std::nullopt;
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    for (const Graphic* graphic : object->GetAllInChildren<Graphic>()) {
        if (!graphic->GetObject().IsActive() || graphic->color.a <= 0)
            continue;
        const Rect rect = graphic->GetWidget().ScreenRect().Intersection(screen);
        if (!rect.IsEmpty())
            whole = Rect{glm::min(whole->min, rect.min), glm::max(whole->max, rect.max)};
    }
    return whole;
}

/// The counters along the top, the gear, and the visitors' counter below them.
std::vector<Rect> CountersOnScreen(const Object& canvas) {
    std::vector<Rect> counters;
    if (Object* top = canvas.Find("TopBar")) {
        for (Object* each : top->Children()) {
            if (each->Name() != "Spacer")
                if (const auto rect = ShownOnScreen(each))
                    counters.push_back(*rect);
        }
    }
    if (const auto counter = ShownOnScreen(canvas.Find("Visitors/Counter")))
        counters.push_back(*counter);
    return counters;
}

/// The side tabs and the buttons in the bottom corners, with what stands out of them.
std::vector<Rect> ButtonsOnScreen(const Object& canvas) {
    constexpr std::array<std::string_view, 7> kButtons{
        "DinoMapButton", "Map", "DoubleNPC", "DoubleCoin", "ExtraCoin", "RaiseMoods", "Vehicle"};
    std::vector<Rect> buttons;
    for (const std::string_view path : kButtons) {
        if (const auto rect = DrawnOnScreen(canvas.Find(path)))
            buttons.push_back(*rect);
    }
    return buttons;
}

} // namespace

std::vector<Rect> HudButtons() {
    Object* canvas = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    return canvas ? ButtonsOnScreen(*canvas) : std::vector<Rect>{};
}

std::vector<Rect> HudSideTabs() {
    const Object* canvas = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    const SideButtonsPresenter* side = canvas ? canvas->GetInParents<SideButtonsPresenter>() : nullptr;
    std::vector<Rect> tabs;
    if (!side)
        return tabs;
    for (const Ref<HidableButtonPresenter>& tab : side->Tabs()) {
        if (const auto rect = tab ? DrawnOnScreen(&tab->GetObject()) : std::nullopt)
            tabs.push_back(*rect);
    }
    return tabs;
}

std::vector<Rect> HudCounters() {
    Object* canvas = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    return canvas ? CountersOnScreen(*canvas) : std::vector<Rect>{};
}

std::vector<Rect> HudRects(bool withGuideText) {
    // Asked for by every sign over the park on every frame.
    static long frame = -1;
    static std::vector<Rect> rects;
    static std::vector<Rect> withText;
    if (frame != Time::Frame()) {
        frame = Time::Frame();
        rects.clear();
        withText.clear();
        const Object* canvas = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
        if (canvas) {
            if (Object* top = canvas->Find("TopBar")) {
                for (Object* each : top->Children()) {
                    if (each->Name() != "Spacer")
                        if (const auto rect = ShownOnScreen(each))
                            rects.push_back(*rect);
                }
            }
            for (const std::string_view path : {"TopBar/Level/Amounts", "Visitors/Counter"}) {
                if (const auto rect = DrawnOnScreen(canvas->Find(path)))
                    rects.push_back(*rect);
            }
            std::ranges::copy(ButtonsOnScreen(*canvas), std::back_inserter(rects));
            if (const auto counter = ShownOnScreen(canvas->Find("Visitors/Counter"))) {
                const float room = kNewcomersRoom * ScreenCanvas::PixelsPerUnit();
                rects.push_back({{counter->max.x, counter->min.y}, {counter->max.x + room, counter->max.y}});
            }
            withText = rects;
            if (Object* banner = canvas->Find("GuideBanner"); ShownOnScreen(banner))
                if (const auto rect = ShownOnScreen(banner->Find("GuideText")))
                    withText.push_back(*rect);
        }
    }
    return withGuideText ? withText : rects;
}

std::optional<Rect> GuideTextRect() {
    const Object* canvas = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
    Object* plate = canvas ? canvas->Find("GuideBanner/GuideText") : nullptr;
    if (!plate || !plate->IsActive())
        return std::nullopt;
    if (const CanvasGroup* fade = plate->Get<CanvasGroup>(); fade && fade->alpha <= 0)
        return std::nullopt;
    return Widget::Of(*plate).ScreenRect();
}

void RegisterHud() {
    ExtendParkScene([](const SceneParts& scene) { BuildHud(scene.root.AddChild("Hud")); });
}

} // namespace Content
