#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace TWGame {

/// A titled panel in the world that pops up over a building, a nest or a ride while the avatar is near. It starts
/// hidden. A subclass that overrides Awake or Start calls this one's first.
class BaseBillBoard : public Component {
public:
    Ref<Object> canvas; ///< what is shown, scaled and hidden; the billboard's own object when left empty
    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::Text> title;

    void Awake() override;
    void Start() override;

    BaseBillBoard& SetTitle(std::string titleText);
    BaseBillBoard& SetTitleWithKey(std::string_view key);
    virtual void Show();
    virtual void Dismiss();

private:
    void StopAnimating();

    Engine::Tween fade_;
    Engine::Tween scale_;
};

} // namespace TWGame
