#pragma once

#include "app/NotificationCenter.h"
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace TWGame {

/// The line on the HUD that tells a beginner what to do next. It breathes while it shows, and pops when it changes.
/// Grown as it pops, it moves towards the middle of the screen as far as it must to stay on it, and lower down, clear
/// of the counters.
class GuideTextPresenter : public Component {
public:
    Ref<Text> guiderText;
    Ref<CanvasGroup> plate;             ///< holds the text; unseen while there is none
    std::vector<Ref<Object>> keptClear; ///< the counters beside it, which it never covers, however large it is drawn

    /// Shows the text among the arguments, or without any the guide's next step.
    void RefreshGuiderText(const NotificationCenter::Args& args);

private:
    void Start() override;
    void LateUpdate() override;

    void ShowText(std::string text);
    void FadeAway();
    void Breathe();

    Sequence guiderBreathAnim_; ///< the pop, and then the breathing
    Tween fade_;
    Vec2 resting_{0};   ///< the plate's offset at its own size
    float lowered_ = 0; ///< below it, in canvas units, to keep clear of the counters
};

} // namespace TWGame
