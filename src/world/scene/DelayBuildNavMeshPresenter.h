#pragma once

#include "app/Prelude.h"
#include "engine/async/Timers.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Component.h"

namespace ZOLT::Game::PlayRoom {

/// Builds a navigation mesh once, a while after its object starts, when the floors have had time to load.
class DelayBuildNavMeshPresenter : public Engine::Component {
public:
    Engine::Ref<Engine::NavSurface> meshSurface;
    float delaySeconds = 0;

    void Start() override {
        Engine::After(*this, delaySeconds, [this] { BuildNavMesh(); });
    }

    void BuildNavMesh() { meshSurface->Build(); }
};

} // namespace ZOLT::Game::PlayRoom
