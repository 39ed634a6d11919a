#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

#include <string>

namespace TWGame {

/// Scrolls a line of text that is too long for its box. The line is shown twice over, so that each round ends on the
/// picture that the next begins with.
class MarqueeForText : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;
    bool autoStart = false;
    float delay = 1;  ///< seconds of rest before and after each round
    float speed = 60; ///< canvas units a second

    /// Call it again after changing the text.
    void StartMarquee();
    void PauseMarquee() { sequence_.Pause(); }
    void ResumeMarquee() { sequence_.Play(); }

    void Start() override;
    void OnEnable() override { ResumeMarquee(); }
    void OnDisable() override { PauseMarquee(); }

private:
    std::string Doubled() const;

    Engine::Sequence sequence_;
    std::string line_;
    bool isStarted_ = false;
};

} // namespace TWGame
