#pragma once

#include "content/ui/Containers.h"
#include "content/ui/Element.h"
#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace TWGame {
class BaseDialog;
}

// What layouts stand in: canvases on the screen and in the park, and the panel of a dialog.
namespace Content {

/// What lies over what on the screen.
namespace SortOrder {
inline constexpr int kHud = 0;
inline constexpr int kDialog = 100;
inline constexpr int kFind = 150;  ///< what she came upon, over the panel of the doorstep it lay by
inline constexpr int kPopup = 200; ///< opened from a dialog
inline constexpr int kToast = 300;
inline constexpr int kCover = 400; ///< the splash screen, an ad
} // namespace SortOrder

/// A canvas that covers the screen. Its children rest in the middle unless they say At or Fill.
Element ScreenLayer(int sortOrder);
/// Dims all that lies below, and keeps presses from it. The image is opaque, so its colour's alpha is the dimming.
Element Backdrop();
/// Over a backdrop, turns the dimmed park into the deep blue that a celebration stands out against.
Element Night();
/// A dark plate that keeps the hint and the gauge of a mini-game readable over the scenery.
Element Tray(const Element& content);

struct DialogSettings {
    bool modal =
        true; ///< dims and blocks the park and the HUD. Leave it off for a dialog that the avatar walks away from
    int sortOrder = SortOrder::kDialog;
};

/// Builds the canvas of a dialog under its object, and fills in its `canvas` and `canvasGroup`.
void BuildDialog(TWGame::BaseDialog& dialog, const DialogSettings& settings, std::vector<Element> children);

void Dialog(TWGame::BaseDialog& dialog, const DialogSettings& settings, const AnElement auto&... children) {
    BuildDialog(dialog, settings, {children...});
}

void Dialog(TWGame::BaseDialog& dialog, const AnElement auto&... children) {
    BuildDialog(dialog, {}, {children...});
}

/// The cream panel, as high as `content` needs. Put a close button and anything else that floats on it after that.
Element Panel(Engine::Ref<Engine::Object>& field, const Element& content);

Element Panel(Engine::Ref<Engine::Object>& field, const Element& content, const AnElement auto&... floating) {
    return Panel(field, content).With(floating...);
}

/// A panel that a doorstep opens as she walks onto it stands over the park in play: a finger that comes down on its
/// plate or its ribbon walks her as it does anywhere on the park, since one going on to walk lands there. Its buttons
/// still take their presses, and a list its drags. Give it to the panel's `Do`.
void InPlay(Engine::Object& panel);

/// Sets a panel across the foot of the screen, where it leaves the avatar in view and wholly covers the HUD's corner
/// buttons.
Element AtFoot(const Element& panel);

/// A ribbon with a text on it, anywhere.
Element Ribbon(const Element& label, Tone tone = Tone::Orange);
/// The ribbon across the top edge of a panel: the first thing in the panel's column. The game fills in its text.
Element Title(Engine::Ref<Engine::Text>& field, Tone tone = Tone::Orange);
/// The same, showing the text with this id.
Element Title(Engine::Ref<Engine::Text>& field, std::string key, Tone tone = Tone::Orange);

/// A canvas that stands in the park on its object's position, leaning back to face the camera, and is never hidden by
/// what is in front of it. Build it under an object of the world; bind a `CanvasGroup` field to it to fade it.
Element Billboard(const Element& content);
/// A white speech bubble that points down at its owner: what most billboards hold.
Element Bubble(const Element& content);
/// The name of a bubble's tail, which points down from the middle of its bottom edge.
inline constexpr char kBubbleTail[] = "BubbleTail";

} // namespace Content
