/*
 * Adds the listener to the shared Audio when enabled and takes it out when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"

namespace Engine {

void AudioListener::OnEnable() {
    Service<Audio>().AddListener(*this);
}

void AudioListener::OnDisable() {
    Service<Audio>().RemoveListener(*this);
}

} // namespace Engine
