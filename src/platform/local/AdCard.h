#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class Button;
class ImageView;
class Text;
} // namespace Engine

namespace Platform {

/// What the local ad networks show in place of an ad: a card over the whole game that counts down and goes away.
class AdCard : public Engine::Component {
public:
    static constexpr char kTemplate[] = "Platform/AdCard";
    static constexpr double kSeconds = 3;

    /// Told whether the count ran out, or the player closed the card first.
    std::function<void(bool watchedToTheEnd)> onEnd;

    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::ImageView> countRing;
    Engine::Ref<Engine::Button> closeButton;

private:
    void Start() override;
    void Update() override;
    void End(bool watchedToTheEnd);

    double endsAt_ = 0;
};

} // namespace Platform
