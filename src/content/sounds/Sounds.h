#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {
class Assets;
class AudioSource;
class Object;
} // namespace Engine

namespace Content {

/// Registers every sound as an `Engine::AudioClip` named like its key. The effects carry the label "Sound".
void RegisterSounds(Engine::Assets& assets);

Engine::AudioClipPtr Sound(std::string_view key);

/// Gives the object a source that is heard from where it stands, holding that clip.
Engine::AudioSource& AddSound(Engine::Object& object, std::string_view key);

} // namespace Content
