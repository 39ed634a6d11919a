#pragma once

#include "app/Prelude.h"
#include "engine/anim/Curve.h"

#include <string_view>

namespace Engine {
class KeyframeClip;
}

// What the unlock animations of grounds and buildings are made of.
namespace TWGame::UnlockShow {

/// Has the object travel to where it stands from `height` above that, or below when negative.
void AddTravel(Engine::KeyframeClip& clip, Object& object, float height, float delay = 0);
/// Has the object's scale follow `factors`, and hides it until they begin.
void AddPop(Engine::KeyframeClip& clip, Object& object, std::initializer_list<Engine::Curve<Vec3>::Key> factors,
            float delay = 0);

/// Plays the clip on the view, with a vibration, a sound and the burst of particles that `effect` names.
void Play(Object& view, Engine::KeyframeClip clip, std::string_view sound, std::string_view effect);

} // namespace TWGame::UnlockShow
