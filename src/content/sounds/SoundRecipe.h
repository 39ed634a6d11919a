#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Content {

/// How one clip is made. Everything with a pitch is in C major, so any effect can fall on any bar of the music.
struct SoundRecipe {
    std::string key;
    std::function<Engine::Samples()> make;
    bool loops = false;
};

/// What `SEPlayer` plays by name.
std::vector<SoundRecipe> EffectRecipes();
/// What creatures and machines play from their own audio sources.
std::vector<SoundRecipe> WorldSoundRecipes();
std::vector<SoundRecipe> TuneRecipes();

} // namespace Content
