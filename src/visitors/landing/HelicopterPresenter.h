#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine

namespace TWGame {

/// Flies the helicopter in from the east and away again, in eight seconds each. Its animator does the climbing and the
/// descent. It is inactive until its first flight.
class HelicopterPresenter : public Component {
public:
    void Landing();
    void TakeOff();

    Ref<Animator> animator;
    Ref<AudioSource> audioSource;

private:
    void BeginFlight(float fromX, float heading, const char* trigger);

    Tween flight_;
};

} // namespace TWGame
