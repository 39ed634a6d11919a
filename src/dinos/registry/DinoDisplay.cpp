/*
 * Looks a species up in an icon sheet by its `path` and puts the sprite found on an image view;
 * its name comes from the translated texts.
 */
#include "dinos/registry/DinoDisplay.h"

#include "app/Prelude.h"
#include "app/helpers/SpriteManager.h"
#include "app/i18n/I18N.h"
#include "dinos/registry/DinoMetadataModel.h"
#include "engine/ui/ImageView.h"

namespace TWGame {
namespace {

void ShowFrom(const SpriteManager::Sheet& sheet, ImageView& image, const DinoMetadataModel& species) {
    if (const SpritePtr* sprite = sheet.Find(species.path))
        image.SetSprite(*sprite);
}

} // namespace

std::string DinoName(const DinoMetadataModel& species) {
    // A key that has no text is returned itself, so a missing translation shows up as the key.
    return I18N::OptionalText(species.descriptionKey).value_or(species.descriptionKey);
}

void ShowPortrait(ImageView& image, const DinoMetadataModel& species) {
    ShowFrom(SpriteManager::Instance().DinoIconsArea1(), image, species);
}

void ShowWholeBody(ImageView& image, const DinoMetadataModel& species) {
    ShowFrom(SpriteManager::Instance().DinoHoleBodyIconsArea1(), image, species);
}

} // namespace TWGame
