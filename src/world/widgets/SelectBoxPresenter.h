#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Engine {
class ImageView;
}

namespace TWGame {

/// One box of a boost dialog's progress row. When it is selected a ring runs round it and a mark pops into it.
class SelectBoxPresenter : public Component {
public:
    Ref<Engine::ImageView> fill;   ///< the mark
    Ref<Engine::ImageView> select; ///< the ring
    bool IsSelect = false;

    void Awake() override;

    /// Does nothing, and calls nothing, on a box that is selected already.
    void Select(std::function<void()> onCompleted = {});
    /// Bursts a selected box and clears it. Does nothing, and calls nothing, on a cleared one.
    void FadeOut(std::function<void()> onCompleted = {});
    /// Empties the box at once. A running animation is finished first, so its callback is still called.
    void Clear();

private:
    Engine::Sequence selecting_;
    Engine::Sequence fadingOut_;
};

} // namespace TWGame
