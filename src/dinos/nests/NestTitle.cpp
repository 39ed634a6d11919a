#include "dinos/nests/NestTitle.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoDisplay.h"

#include <algorithm>

namespace TWGame {
namespace {

// A language whose nouns change with their place in a phrase keeps the species' name as the title has it, under the
// name's key with "_of" after it (Russian: "Вольер трицератопса"); the others take its display name as it is.
std::string NameInTitle(const DinoMetadataModel& species) {
    return I18N::Text(species.descriptionKey + "_of", DinoName(species));
}

} // namespace

std::string NestTitle(std::string_view nestID) {
    const NestMetadataModel& nest = Park().nestManager->NestModelForID(nestID).metadataModel;
    const DinoModels settled = Park().nestManager->NestedDinoModelsWithNestID(nestID);
    if (nest.dedicated || settled.empty())
        return I18N::Text(nest.name);
    const auto common = std::ranges::find_if(settled, [](const DinoModelPtr& dino) { return !dino->metadata.rarity; });
    const DinoModelPtr& namesake = common == settled.end() ? settled.front() : *common;
    return I18N::TextWithArgs("nest_title", NameInTitle(namesake->metadata));
}

} // namespace TWGame
