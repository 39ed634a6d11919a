#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class ImageView;
class Object;
class WorldCanvas;
} // namespace Engine

namespace Content {

/// On the park's camera: while a dialog is on the screen, the cards, tags and bubbles over the park that it would cover
/// in part fade away, so that none peeks out beside its panel or its ribbon as if it were a piece of it, or lies half
/// under the buttons that it offers; so do the tabs at the side of the screen beside its close button, and the guide's
/// banner where its ribbon would cut across it. They come back as it closes. A tab at the side also thins out while
/// it is drawn over a pad on offer, what the guide points at, or a building's card: its plate does, and its picture,
/// text and badge stay solid, so that it still reads as a button that can be pressed. Over the giant on a shop's roof
/// it fades away whole, badge too, until the shop has passed.
class UnderDialogs : public Engine::Component {
public:
    /// Canvas units round a dialog's panel, its ribbon and its buttons, within which nothing over the park is left.
    static constexpr float kClearance = 24;

    /// Where the dialogs on the screen are drawn, in pixels, each grown by the clearance.
    static std::vector<Engine::Rect> Covered();
    /// Where the panels of the dialogs on the screen are drawn, with their ribbons and close buttons, in pixels, each
    /// grown by the clearance: not the buttons of a popup that has no panel, which stand beside what they act on and
    /// go with it as the park moves, nor a toast, which finds its place clear of what the park shows as it comes up:
    /// the park leant away from a nest's name risen below the gate's sign, and drew the sign under it.
    static std::vector<Engine::Rect> Panels();

    void LateUpdate() override;

    /// Whether a tab at the side, or a button in a bottom corner, lets what lies under it show through: faded beside a
    /// dialog, or with its plate thinned.
    static bool IsThinned(const Engine::Object& button);
    /// Where a button is drawn on the screen, in pixels, with what stands out of it, as the play mark over an offer's
    /// corner.
    static Engine::Rect DrawnWithBadge(Engine::Object& button);

private:
    struct Tab {
        Engine::Ref<Engine::CanvasGroup> fade; ///< the whole of it, beside a dialog
        Engine::Ref<Engine::ImageView> plate;  ///< its backdrop, over what shows through it
        bool isTab = true;                     ///< at the side of the screen, not a button in a bottom corner
    };

    std::vector<Engine::Ref<Engine::WorldCanvas>> canvases_;
    std::vector<Engine::Ref<Engine::CanvasGroup>> banners_;
    std::vector<Tab> tabs_; ///< at the side of the screen, and the buttons in the bottom corners
};

} // namespace Content
