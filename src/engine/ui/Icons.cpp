/*
 * Registers a loader for an icon at the first request for its key, and answers each request from
 * the shared assets.
 */
#include "engine/ui/Icons.h"

#include "engine/assets/Assets.h"

namespace Engine {

SpritePtr IconSprite(std::string_view name) {
    Assets& assets = Service<Assets>();
    const std::string key = "Icons/" + std::string(name);
    if (!assets.Has<Sprite>(key))
        assets.Add<const Sprite>(key, [key] { return MakeSprite(Image::LoadPng(Assets::Folder() / (key + ".png"))); });
    return assets.Load<Sprite>(key);
}

} // namespace Engine
