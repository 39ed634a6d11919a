/*
 * Turns a recipe into objects. A modifier copies the element and appends a step, and leaves the
 * one it was called on unchanged; nothing touches the scene until Build or BuildOn runs the steps
 * in order. A later step therefore overrides an earlier one that sets the same value, and can rely
 * on the components and children made before it.
 */
#include "content/ui/Element.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace Content {

using namespace Engine;

Object& Element::Build(Object& parent) const {
    // The steps run inside the creation callback, on an object that already has its name and
    // parent.
    return Object::Create(name_, &parent, [this](Object& object) { BuildOn(object); });
}

void Element::BuildOn(Object& object) const {
    // Makes sure of a widget even when there are no steps.
    Widget::Of(object);
    for (const Step& step : steps_)
        step(object);
}

Element Element::Do(Step step) const {
    Element changed = *this;
    // Shared, so that copying an element does not copy the whole tree below it.
    changed.steps_.emplace_back([step = std::make_shared<Step>(std::move(step))](Object& object) { (*step)(object); });
    return changed;
}

Element Element::With(std::vector<Element> children) const {
    // Children are made when this step runs: steps added after it can find them, those before it
    // cannot.
    return Do([children = std::move(children)](Object& object) {
        for (const Element& child : children)
            child.Build(object);
    });
}

Element Element::Named(std::string name) const {
    Element changed = *this;
    changed.name_ = std::move(name);
    return changed;
}

Element Element::Hidden() const {
    // Steps after this one still run, so a hidden element can be bound and filled.
    return Do([](Object& object) { object.SetActive(false); });
}

Element Element::Placed(std::function<void(Placement&)> change) const {
    return Do([change = std::move(change)](Object& object) { change(Widget::Of(object).EditPlacement()); });
}

Element Element::Size(float width, float height) const {
    return Placed([=](Placement& placement) { placement.size = {width, height}; });
}

Element Element::Width(float width) const {
    return Placed([=](Placement& placement) { placement.size.x = width; });
}

Element Element::Height(float height) const {
    return Placed([=](Placement& placement) { placement.size.y = height; });
}

Element Element::MinSize(float width, float height) const {
    // Sets both axes, so it also replaces a minimum given earlier for the other one.
    return Placed([=](Placement& placement) { placement.minSize = {width, height}; });
}

Element Element::MaxWidth(float width) const {
    return Placed([=](Placement& placement) { placement.maxSize.x = width; });
}

Element Element::MaxHeight(float height) const {
    return Placed([=](Placement& placement) { placement.maxSize.y = height; });
}

Element Element::Grow() const {
    return Placed([](Placement& placement) { placement.grow = true; });
}

Element Element::Stretch() const {
    return Placed([](Placement& placement) { placement.stretch = true; });
}

Element Element::At(Vec2 anchor, Vec2 offset) const {
    return Do([=](Object& object) {
        Widget& widget = Widget::Of(object);
        Placement& placement = widget.EditPlacement();
        // Equal anchors pin the widget to one point, and undo the spread that an earlier Fill gave
        // them.
        placement.anchorMin = placement.anchorMax = anchor;
        widget.SetAnchoredPosition(offset);
    });
}

Element Element::Floating(Vec2 anchor, Vec2 offset) const {
    return At(anchor, offset).Placed([](Placement& placement) { placement.floating = true; });
}

Element Element::Fill(Insets margin) const {
    return Placed([=](Placement& placement) {
        // Anchors in opposite corners make the widget follow its parent's size, less the margin.
        placement.anchorMin = Anchor::kBottomLeft;
        placement.anchorMax = Anchor::kTopRight;
        placement.margin = margin;
    });
}

Element Element::Pivot(Vec2 pivot) const {
    return Placed([=](Placement& placement) { placement.pivot = pivot; });
}

Element Element::Turned(float degrees) const {
    return Do([=](Object& object) { object.SetLocalEuler({0, 0, degrees}); });
}

Element Element::Backed(const Skin& skin) const {
    // Uses the image already there, if any, so a second call changes the skin instead of adding
    // another image.
    return Do([skin](Object& object) { PartOf<ImageView>(object).SetSkin(skin); });
}

Element Element::Tinted(Color color) const {
    // Needs a text or an image on the object already, so it goes after Backed, Icon or Label in a
    // chain.
    return Do([=](Object& object) { object.Require<Graphic>().color = color; });
}

Element Element::Clipped() const {
    return Do([](Object& object) { Widget::Of(object).clipsChildren = true; });
}

Element Element::Solid() const {
    return Do([](Object& object) { Widget::Of(object).catchesTouches = true; });
}

} // namespace Content
