/*
 * Fills each icon sheet from the assets under its key prefix and keeps it, so later calls return
 * the same sheet without loading. The references handed out point into the manager's own array.
 */
#include "app/helpers/SpriteManager.h"

#include "app/Prelude.h"
#include "engine/assets/Assets.h"

namespace TWGame {
namespace {

// In the order of IconType, whose value is the index here and in the sheets.
constexpr std::array<std::string_view, 4> kSheetPrefixes = {"Icons/Dino/Icon/dinos_area_1/",
                                                            "Icons/Dino/WholeBody/dino_whole_body_area_1/",
                                                            "Icons/Management/management/", "Icons/NPC/npc/"};

} // namespace

const SpriteManager::Sheet& SpriteManager::LoadSpriteSheet(IconType iconType) {
    const auto index = static_cast<std::size_t>(iconType);
    Sheet& sheet = sheets_.at(index);
    // Empty stands for not loaded, so a prefix without sprites is searched again on each call.
    if (sheet.empty()) {
        Assets& assets = Service<Assets>();
        for (const std::string& key : assets.Keys<Sprite>(kSheetPrefixes[index]))
            sheet[key.substr(kSheetPrefixes[index].size())] = assets.Load<Sprite>(key);
    }
    return sheet;
}

void SpriteManager::PreLoadAll() {
    for (std::size_t index = 0; index < sheets_.size(); ++index)
        LoadSpriteSheet(static_cast<IconType>(index));
}

} // namespace TWGame
