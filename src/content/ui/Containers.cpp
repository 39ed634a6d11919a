/*
 * Makes the containers that arrange other elements. Group adds the layout component as its first
 * step, so children added with With are built into an object that already has it. Cards, wells and
 * pills are stacks with a skin, while lists and scrolls put a view on a viewport of a wished
 * height.
 */
#include "content/ui/Containers.h"

#include "content/ui/Theme.h"

#include <array>

namespace Content {

using namespace Engine;

namespace {

constexpr float kWellPadding = 18;

/// A stack whose only member is a strut, so that `height` is a wish rather than a rule.
Element Viewport(std::string name, float height) {
    return Stack(Element("Strut").Height(height)).Named(std::move(name)).Stretch().Grow();
}

template <typename View>
View& AddView(Object& object) {
    View& view = object.Add<View>();
    // Floating content takes no room in the viewport's stack, so a long list does not push the
    // viewport beyond its strut.
    view.Content().EditPlacement().floating = true;
    return view;
}

} // namespace

Element Group(Flow flow, const LayoutSettings& settings) {
    // Indexed by the value of Flow, so the names must keep the order of that enum.
    constexpr std::array kNames{"Row", "Column", "Grid", "Stack"};
    return Element(kNames.at(static_cast<std::size_t>(flow))).Do([=](Object& object) {
        object.Add<LayoutGroup>(flow, settings);
    });
}

Element Spacer() {
    return Element("Spacer").Grow();
}

Element Spacer(float length) {
    // Set on both axes, so that it works in a row and in a column alike.
    return Element("Spacer").Size(length, length);
}

Element Divider() {
    return Element("Divider").Height(4).Stretch().Backed(Skins::Flat(Skins::Well().edge, Skins::kRound));
}

Element Card(const Element& content) {
    return Stack({.padding = {20, 14, 20, 20}}, content.Fill()).Named("Card").Backed(Skins::Card()).Stretch();
}

Element Well(const Element& content) {
    return Stack({.padding = kWellPadding}, content.Fill()).Named("Well").Backed(Skins::Well()).Stretch();
}

Element Pill(const Element& content) {
    return Stack({.padding = {22, 8}}, content).Named("Pill").Backed(Skins::Glass());
}

Element List(Ref<ListView>& field, float height, float spacing) {
    return Viewport("List", height).Do([&field, spacing](Object& object) {
        field = AddView<ListView>(object);
        field->spacing = spacing;
    });
}

Element ListInWell(Ref<ListView>& field, float height, float spacing) {
    // This step follows the one in List that fills the field. The padding belongs to the list's
    // content, so cells start clear of the rim yet slide under it.
    const Element list =
        List(field, height, spacing).Do([&field](Object&) { field->paddingTop = field->paddingBottom = kWellPadding; });
    return Stack({.padding = {kWellPadding, Skins::Well().edgeWidth}}, list.Fill())
        .Named("Well")
        .Backed(Skins::Well())
        .Stretch()
        .Grow();
}

Element Scroll(const Element& content, float height) {
    return Viewport("Scroll", height).Do([content](Object& object) {
        // BuildOn does not apply the element's name, so the content object keeps its own.
        Stack(content.Fill()).BuildOn(AddView<ScrollView>(object).Content().GetObject());
    });
}

} // namespace Content
