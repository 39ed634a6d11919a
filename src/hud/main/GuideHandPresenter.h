#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Widget;
} // namespace Engine

namespace TWGame {

/// Shows how to walk: a hand that drags to and fro, until the avatar first moves.
class GuideHandPresenter : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Widget> hand;
    float reach = 0; ///< canvas units to either side

    void Start() override;
    void Update() override;

private:
    Tween drag_;
};

} // namespace TWGame
