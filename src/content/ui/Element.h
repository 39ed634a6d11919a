#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Skin.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Content {

namespace Anchor = Engine::Anchor;
using Engine::kFit;

/// The recipe for one widget and all below it. Layouts are nested expressions of elements that read like the window
/// they make; every modifier returns the changed recipe, so they chain:
///
///     Icon("hand", 120).Floating(Anchor::kBottomRight, {20, -30}).Hidden().Bind(dialog.guiderHand)
///
/// An element remembers the fields it is to fill by reference, so build it while they live. Lengths are canvas units.
class Element {
public:
    using Step = std::function<void(Engine::Object&)>;

    /// A bare widget, which shows nothing and has no size until it is given some.
    explicit Element(std::string name = "Widget") : name_(std::move(name)) {}

    /// Makes it as a new child.
    Engine::Object& Build(Engine::Object& parent) const;
    /// Makes an existing object into it: the root of a list cell's template, say.
    void BuildOn(Engine::Object& object) const;

    /// Points a field at the object, or at its component of the field's type, which is added if need be.
    template <typename T>
    Element Bind(Engine::Ref<T>& field) const {
        return Do([&field](Engine::Object& object) { field = PartOf<T>(object); });
    }

    /// As above, for one more entry of a list.
    template <typename T>
    Element Bind(std::vector<Engine::Ref<T>>& list) const {
        return Do([&list](Engine::Object& object) { list.emplace_back(PartOf<T>(object)); });
    }

    /// Adds children. Unless this is a row, column or grid, they are placed by their anchors: in the middle at first.
    Element With(std::vector<Element> children) const;
    template <std::derived_from<Element>... Children>
    Element With(const Children&... children) const {
        return With(std::vector<Element>{children...});
    }

    /// Anything else. Steps run in the order they were added.
    Element Do(Step step) const;
    Element Named(std::string name) const;
    /// Switched off until the game shows it; it takes no room meanwhile.
    Element Hidden() const;

    Element Size(float width, float height) const;
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinSize(float width, float height) const;
    Element MaxWidth(float width) const;
    Element MaxHeight(float height) const;
    /// Takes up the spare room along its row or column.
    Element Grow() const;
    /// As wide as its column, or as high as its row.
    Element Stretch() const;

    /// Rests against that side or corner of a stack, a canvas or a bare widget, shifted by `offset` (y up).
    Element At(Engine::Vec2 anchor, Engine::Vec2 offset = {}) const;
    /// As At, in any parent and without taking room in it: badges, guide hands, light rays.
    Element Floating(Engine::Vec2 anchor = Anchor::kCenter, Engine::Vec2 offset = {}) const;
    /// Covers a stack, a canvas or a bare widget.
    Element Fill(Engine::Insets margin = {}) const;
    /// The point it scales and turns about; the middle unless told otherwise.
    Element Pivot(Engine::Vec2 pivot) const;
    /// Anticlockwise.
    Element Turned(float degrees) const;

    /// Gives a container a background.
    Element Backed(const Engine::Skin& skin) const;
    /// The colour of its text, or what its image is multiplied by.
    Element Tinted(Engine::Color color) const;
    /// Hides what sticks out of it.
    Element Clipped() const;
    /// Presses on it reach neither what lies below nor the world.
    Element Solid() const;

private:
    template <typename T>
    static T& PartOf(Engine::Object& object) {
        if constexpr (std::is_same_v<T, Engine::Object>) {
            return object;
        } else if constexpr (std::is_default_constructible_v<T>) {
            T* part = object.Get<T>();
            return part ? *part : object.Add<T>();
        } else {
            return object.Require<T>();
        }
    }

    Element Placed(std::function<void(Engine::Placement&)> change) const;

    std::string name_;
    std::vector<Step> steps_;
};

} // namespace Content
