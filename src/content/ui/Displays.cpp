/*
 * Makes the elements that show pictures, tags, bars, stars and models. Most start from an icon and
 * add tint, children or a bound component in later steps. Where a step sets up a component through
 * its field, the Bind stands before it, as the field is empty until then. Moving parts, the rays
 * of a showcase and the spinner, get a component that turns them.
 */
#include "content/ui/Displays.h"

#include "app/ui/widgets/ProgressIndicator.h"
#include "content/ui/Containers.h"
#include "content/ui/Labels.h"
#include "engine/ui/ModelView.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kSpotlightSize = 340;
constexpr int kStarCount = 5;
constexpr float kRaysTurnSeconds = 24;
/// A badge's round ends take a good part of its width: its text keeps clear of where they bend.
constexpr float kBadgeEndRoom = 26;

Element Turning(const Element& element, float secondsATurn) {
    return element.Do([=](Object& object) { object.Add<TWGame::ProgressIndicator>().duration = secondsATurn; });
}

} // namespace

Element Icon(std::string_view name, float size) {
    // Copies the name, because the step runs at build time, when the text behind the view may be
    // gone.
    return Element("Icon").Size(size, size).Do([name = std::string(name)](Object& object) {
        object.Add<ImageView>().SetSprite(IconSprite(name));
    });
}

Element Icon(Ref<ImageView>& field, float size) {
    return Element("Icon").Size(size, size).Bind(field);
}

Element IconLabel(std::string_view icon, const Element& label, float iconSize) {
    return Row({.gap = iconSize / 5}, Icon(icon, iconSize), label);
}

Element Stat(std::string_view icon, std::string nameKey, const Element& value) {
    // The name grows into the spare room, which pushes the value to the right end.
    return Row({.gap = 14}, Icon(icon, 52), LeftAligned(Label(std::move(nameKey))).Grow(), value).Stretch();
}

Element Badge(Tone tone, const Element& label) {
    const Shades& shades = ShadesOf(tone);
    const Skin skin{.top = shades.light,
                    .bottom = shades.base,
                    .radius = Skins::kRound,
                    .edge = kWhite,
                    .edgeWidth = 4,
                    .shadow = 4};
    const Element outlined =
        label.Do([&shades](Object& object) { object.Require<Text>().EditFormat().outline = shades.deep; });
    return Stack({.padding = {kBadgeEndRoom, 8}}, outlined).Named("Badge").Backed(skin);
}

Element Rays(float size) {
    return Icon("light_rays", size).Named("Rays").Floating();
}

Element Spotlit(const Element& picture) {
    // The glow comes first to lie below the picture, and floats so that the picture alone decides
    // the size.
    return Stack(Icon("glow", kSpotlightSize).Floating(), picture).Named("Spotlit");
}

Element Showcase(const Element& picture) {
    return Stack({.padding = 24}, Turning(Rays(340), kRaysTurnSeconds), picture).Named("Showcase");
}

Element ProgressBar(Ref<Slider>& field, Tone tone, float height) {
    const Element fill = Element("Fill").Fill(height / 9).Backed(Skins::BarFill(tone));
    // The least width is four times the height, 176 for a bar of 44, so the bar keeps its long
    // shape in a narrow row.
    const Element track =
        Element("Bar").Height(height).MinSize(4 * height, 0).Stretch().Grow().Backed(Skins::BarTrack());
    // The child is looked up by name, so it must be added before this step. The value is set last,
    // once the slider knows which image to fill.
    return track.With(fill).Bind(field).Do([&field](Object& object) {
        field->fill = object.Child("Fill").Require<ImageView>();
        field->SetValue(0);
    });
}

Element ProgressBar(Ref<Slider>& field, Ref<Text>& text, Tone tone, float height) {
    // Added after the fill, so the text lies over it. Its size follows the bar: 26.4 on a height
    // of 44.
    return ProgressBar(field, tone, height)
        .With(TextSize(height * 0.6f, Label(text, TextStyle::Hud)).Fill({height / 3, 0}));
}

Element ProgressRing(Ref<ImageView>& field, Tone tone, float size) {
    // The field is bound to the bright arc, which lies over a dim ring of the same picture and
    // size; the ring below stays whole as the arc fills.
    const Element arc = Icon("ring", size).Tinted(ShadesOf(tone).light).Bind(field).Do([&field](Object&) {
        field->fillMode = FillMode::Radial;
    });
    return Icon("ring", size).Named("Ring").Tinted(Ink::kOutline.WithAlpha(0.45f)).With(arc);
}

Element Stars(Ref<TWGame::RatingBarPresenter>& field, float starSize) {
    return Row({.gap = starSize / 12}).Named("Stars").Bind(field).Do([&field, starSize](Object& object) {
        field->fullStar = IconSprite("star");
        field->halfStar = IconSprite("star_half");
        // Each full star is a hidden child over its empty one, and joins the presenter's list from
        // left to right.
        for (int i = 0; i < kStarCount; ++i)
            Icon("star_empty", starSize).With(Icon("star", starSize).Hidden().Bind(field->stars)).Build(object);
    });
}

Element Spinner(float size) {
    return Turning(Icon("spinner", size).Named("Spinner"), 1);
}

Element ModelStage(Ref<Object>& pedestal, float width, float height) {
    // The pivot at the bottom goes with the pedestal, which stands on the bottom edge.
    return Element("Stage").Size(width, height).Pivot(Anchor::kBottom).Do([&pedestal](Object& object) {
        object.Add<ModelView>();
        pedestal = object.AddChild("Pedestal");
    });
}

} // namespace Content
