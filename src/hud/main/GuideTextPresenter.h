#pragma once

#include "app/NotificationCenter.h"
#include "engine/core/Rect.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace TWGame {

/// The line on the HUD that tells a beginner what to do next. It breathes while it shows, and pops when it changes.
/// Grown as it pops, it moves towards the middle of the screen as far as it must to stay on it, and lower down, clear
/// of the counters; and it grows no farther than it can without covering what the player reads below it.
class GuideTextPresenter : public Component {
public:
    Ref<Text> guiderText;
    Ref<CanvasGroup> plate;             ///< holds the text; unseen while there is none
    std::vector<Ref<Object>> keptClear; ///< the counters beside it, which it never covers, however large it is drawn
    /// Where what it never grows over is on the screen, in pixels, such as a building's card or a dialog's panel.
    std::function<std::vector<Rect>()> keptOff;

    /// Shows the text among the arguments, or without any the guide's next step.
    void RefreshGuiderText(const NotificationCenter::Args& args);

private:
    void Start() override;
    void LateUpdate() override;

    /// Draws the plate at `scale`, and gives its offset there, aside as far as the screen's edge asks.
    Vec2 Aside(float scale);
    /// Draws the plate at `scale`, aside and lowered as that asks, and gives where it is drawn, in pixels. `lowered`:
    /// how far down it is still on its way back up.
    Rect Place(float scale, float lowered);
    void ShowText(std::string text);
    void FadeAway();
    void Breathe();

    Sequence guiderBreathAnim_; ///< the pop, and then the breathing
    Tween fade_;
    Vec2 resting_{0};   ///< the plate's offset at its own size
    float lowered_ = 0; ///< below it, in canvas units, to keep clear of the counters
};

} // namespace TWGame
