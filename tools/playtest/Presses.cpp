#include "playtest/Presses.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace Playtest {

using namespace Engine;

namespace {

/// What a graphic shows in its widget's rectangle, if anything: the lip below a face is not for pressing.
std::optional<Rect> Drawn(const Graphic& graphic, const Rect& rect) {
    if (!graphic.IsEnabled() || graphic.color.a <= 0)
        return std::nullopt;
    if (const auto* image = dynamic_cast<const ImageView*>(&graphic)) {
        if (const auto& skin = image->GetSkin()) {
            const Rect face = Insets(0, 0, 0, skin->lipHeight).Inside(rect);
            // A disc is read by what lies inside its rim, which looks like its edge.
            const bool isRound = 2 * skin->radius >= std::min(face.Size().x, face.Size().y);
            return isRound ? Insets(skin->edgeWidth).Inside(face) : face;
        }
        return image->GetSprite() ? std::optional(rect) : std::nullopt;
    }
    if (const auto* text = dynamic_cast<const Text*>(&graphic))
        return text->GetText().empty() ? std::nullopt : std::optional(rect);
    return rect;
}

/// What each button of the screen canvases shows of itself, in canvas units.
std::unordered_map<const Button*, Rect> Faces() {
    std::unordered_map<const Button*, Rect> faces;
    for (const ScreenCanvas* canvas : Service<Pointer>().Canvases()) {
        WalkCanvas(Widget::Of(canvas->GetObject()), Mat4(1), [&](Widget& widget, const Appearance& appearance) {
            const Graphic* graphic = widget.parts.graphic.Get();
            const Button* button = widget.GetObject().GetInParents<Button>();
            const auto local = button && graphic ? Drawn(*graphic, widget.ArrangedRect()) : std::nullopt;
            if (!local)
                return;
            const Rect drawn = BoundsOf(*local, appearance.transform);
            const auto [face, isNew] = faces.try_emplace(button, drawn);
            if (!isNew)
                face->second = {glm::min(face->second.min, drawn.min), glm::max(face->second.max, drawn.max)};
        });
    }
    return faces;
}

std::string Describe(const Button& button) {
    std::string what = button.GetObject().Path();
    for (const Text* text : button.GetObject().GetAllInChildren<Text>()) {
        if (text->GetObject().IsActive() && !text->GetText().empty())
            return fmt::format("{} \"{}\"", what, text->GetText());
    }
    return what;
}

} // namespace

bool PressSize::IsTooSmall() const {
    constexpr float kLeeway = 0.01f; // for the rounding of a scaled layout
    return units < Button::kMinTouchSize - kLeeway;
}

std::optional<PressSize> SmallestPress() {
    const auto faces = Faces();
    std::optional<PressSize> smallest;
    for (const Pointer::Target& target : Service<Pointer>().PressableButtons()) {
        // One that shows nothing lies over what the world shows, such as an egg.
        const auto face = faces.find(target.button.Get());
        const Vec2 size = face == faces.end() ? Widget::Of(target.button->GetObject()).ScreenRect().Size() /
                                                    ScreenCanvas::PixelsPerUnit()
                                              : face->second.Size();
        const float units = std::min(size.x, size.y);
        if (!smallest || units < smallest->units)
            smallest = PressSize{units, Describe(*target.button)};
    }
    return smallest;
}

} // namespace Playtest
