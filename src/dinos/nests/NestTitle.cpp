#include "dinos/nests/NestTitle.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoDisplay.h"

#include <algorithm>

namespace TWGame {

std::string NestTitle(std::string_view nestID) {
    const NestMetadataModel& nest = Park().nestManager->NestModelForID(nestID).metadataModel;
    const DinoModels settled = Park().nestManager->NestedDinoModelsWithNestID(nestID);
    if (nest.dedicated || settled.empty())
        return I18N::Text(nest.name);
    const auto common = std::ranges::find_if(settled, [](const DinoModelPtr& dino) { return !dino->metadata.rarity; });
    const DinoModelPtr& namesake = common == settled.end() ? settled.front() : *common;
    return I18N::TextWithArgs("nest_title", DinoName(namesake->metadata));
}

} // namespace TWGame
