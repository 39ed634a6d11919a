/*
 * Follows the sound effect setting through the two events of SettingManager and passes it on to
 * the audio sources beside it.
 */
#include "app/audio/SoundEffectSwitch.h"

#include "app/audio/SettingManager.h"
#include "engine/audio/AudioSource.h"

namespace TWGame {

void SoundEffectSwitch::Awake() {
    SettingManager& settings = SettingManager::Instance();
    settings.onSoundEffectClose.Add(*this, [this] { SetMuted(true); });
    settings.onSoundEffectOpen.Add(*this, [this] { SetMuted(false); });
    // The events tell only of changes, so the state at the start has to be read here.
    SetMuted(!settings.IsSoundEffectOpen());
}

void SoundEffectSwitch::SetMuted(bool muted) const {
    for (const auto& component : GetObject().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get()))
            source->mute = muted;
    }
}

} // namespace TWGame
