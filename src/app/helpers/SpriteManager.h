#pragma once

#include "app/Singleton.h"
#include "app/Table.h"
#include "engine/render/Sprite.h"

#include <array>

namespace TWGame {

/// The icon sheets, each loaded on first use. A sheet is every Sprite asset whose key is the sheet's path, a slash and
/// the sprite's name.
class SpriteManager : public ZOLT::Utility::Singleton<SpriteManager> {
public:
    enum class IconType { DinoIconArea1, DinoWholeBodyIconArea1, ManagementIcon, NPCIcon };
    using Sheet = Table<Engine::SpritePtr>;

    const Sheet& DinoIconsArea1() { return LoadSpriteSheet(IconType::DinoIconArea1); }
    const Sheet& DinoHoleBodyIconsArea1() { return LoadSpriteSheet(IconType::DinoWholeBodyIconArea1); }
    const Sheet& ManagementIcons() { return LoadSpriteSheet(IconType::ManagementIcon); }
    const Sheet& NpcIcons() { return LoadSpriteSheet(IconType::NPCIcon); }

    const Sheet& LoadSpriteSheet(IconType iconType);
    void PreLoadAll();

private:
    std::array<Sheet, 4> sheets_;
};

} // namespace TWGame
