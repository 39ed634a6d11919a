/*
 * Files the effect, world and tune recipes with the assets under their keys, and fetches clips
 * back by key, alone or in an audio source on an object. Keys must be registered before Sound asks
 * for them.
 */
#include "content/sounds/Sounds.h"

#include <memory>

#include "content/sounds/SoundRecipe.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"

namespace Content {

using Engine::AudioClip;

namespace {

void Register(Engine::Assets& assets, const std::vector<SoundRecipe>& recipes, const std::string& label) {
    for (const SoundRecipe& recipe : recipes) {
        // The factory captures its own copy of the recipe, because the list is a temporary that is
        // gone once Register returns.
        assets.Add<AudioClip>(
            recipe.key, [recipe] { return std::make_shared<AudioClip>(recipe.key, recipe.make); }, label);
    }
}

} // namespace

void RegisterSounds(Engine::Assets& assets) {
    Register(assets, EffectRecipes(), "Sound");
    Register(assets, WorldSoundRecipes(), "");
    Register(assets, TuneRecipes(), "");
}

Engine::AudioClipPtr Sound(std::string_view key) {
    return Engine::Service<Engine::Assets>().Load<AudioClip>(key);
}

Engine::AudioSource& AddSound(Engine::Object& object, std::string_view key) {
    auto& source = object.Add<Engine::AudioSource>(Sound(key));
    source.spatialBlend = 1;
    return source;
}

} // namespace Content
