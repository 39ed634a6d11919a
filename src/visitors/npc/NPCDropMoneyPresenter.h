#pragma once

#include "app/Prelude.h"
#include "engine/render/Mesh.h"

namespace Engine {
class ParticleEffect;
} // namespace Engine

namespace TWGame {

/// The burst of a paying visitor: coins, or diamonds from a senior one.
class NPCDropMoneyPresenter : public Component {
public:
    void PlayOnce(float startDelay = 0);

    Ref<ParticleEffect> effect;
    MeshPtr coin;
    MeshPtr diamond;
};

} // namespace TWGame
