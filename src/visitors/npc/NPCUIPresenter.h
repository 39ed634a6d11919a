#pragma once

#include "app/Prelude.h"

#include <functional>

namespace Engine {
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

/// What shows over a visitor's head: the ring that fills before it pays, and its moods.
class NPCUIPresenter : public Component {
public:
    /// Fills from empty, then hides and calls back.
    void ShowProgressBar(std::function<void()> onComplete = {});

    Ref<Object> progressBarGO;
    Ref<ImageView> progressBar;
    float fillDuration = 1; ///< seconds
    Ref<ParticleEffect> angry;
    Ref<ParticleEffect> wtf;
    Ref<ParticleEffect> delight; ///< at the sight of a costume
};

} // namespace TWGame
