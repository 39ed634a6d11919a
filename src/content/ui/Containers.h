#pragma once

#include "content/ui/Element.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

#include <concepts>
#include <vector>

// Elements that arrange others. Each is as large as its content until told otherwise, and may start with its settings:
// `Column({.gap = 24, .align = Align::Stretch}, ...)`. Children made in a loop go in through `.With(vector)`.
namespace Content {

using Engine::Align;
using Engine::LayoutSettings;

template <typename T>
concept AnElement = std::derived_from<T, Element>;

Element Group(Engine::Flow flow, const LayoutSettings& settings);

Element Column(const LayoutSettings& settings, const AnElement auto&... children) {
    return Group(Engine::Flow::Column, settings).With(children...);
}

Element Column(const AnElement auto&... children) {
    return Column({}, children...);
}

Element Row(const LayoutSettings& settings, const AnElement auto&... children) {
    return Group(Engine::Flow::Row, settings).With(children...);
}

Element Row(const AnElement auto&... children) {
    return Row({}, children...);
}

Element Grid(const LayoutSettings& settings, const AnElement auto&... children) {
    return Group(Engine::Flow::Grid, settings).With(children...);
}

/// Children lie over each other, the first lowest, each in the middle unless it says At or Fill.
Element Stack(const LayoutSettings& settings, const AnElement auto&... children) {
    return Group(Engine::Flow::Stack, settings).With(children...);
}

Element Stack(const AnElement auto&... children) {
    return Stack({}, children...);
}

/// Pushes its neighbours apart as far as there is room.
Element Spacer();
/// Keeps its neighbours this much farther apart.
Element Spacer(float length);
/// A thin line across a column.
Element Divider();

/// A raised white plate under `content`, as wide as its column. Change its colour with `.Backed(Skins::Card(tone))`.
Element Card(const Element& content);
/// A hollow in the panel under `content`, as wide as its column.
Element Well(const Element& content);
/// A dark pill around a row of things: a counter on the HUD, a price over the park.
Element Pill(const Element& content);

/// A recycling list, as wide as its column. It is `height` high where there is room, and grows with a fixed panel.
Element List(Engine::Ref<Engine::ListView>& field, float height, float spacing = 12);
/// A list in a hollow of the panel, whose cells slide under its rim.
Element ListInWell(Engine::Ref<Engine::ListView>& field, float height, float spacing = 12);
/// As List, for content that is built whole.
Element Scroll(const Element& content, float height);

} // namespace Content
