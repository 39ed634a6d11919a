#include "content/dinos/models/DinoModels.h"

#include "content/dinos/models/Portrait.h"
#include "content/dinos/models/Species.h"
#include "content/dinos/models/motion/DinoAnimator.h"
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"
#include "content/sounds/Sounds.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

#include <string>
#include <utility>

namespace Content {

using namespace Engine;
using namespace Dinos;

namespace {

constexpr const char* kPortraitSheet = "Icons/Dino/Icon/dinos_area_1/";
constexpr const char* kWholeBodySheet = "Icons/Dino/WholeBody/dino_whole_body_area_1/";

const char* GrowlOf(const Species& species) {
    if (species.gait == Gait::Wings) {
        return "Screech";
    }
    const std::pair<float, const char*> growls[] = {{Length::kTiny, "GrowlTiny"},
                                                    {Length::kSmall, "GrowlSmall"},
                                                    {Length::kMedium, "GrowlMedium"},
                                                    {Length::kLarge, "GrowlLarge"}};
    for (const auto& [length, growl] : growls) {
        if (species.length <= length) {
            return growl;
        }
    }
    return "GrowlHuge";
}

void BuildAnimal(Object& root, const Species& species) {
    AttachModel(root.AddChild("Figure").AddChild("Skin"), species.Key(), [&] { return species.Build(); });
    AddSound(root, GrowlOf(species));
}

void RegisterSpecies(Assets& assets, const Species& species) {
    const std::string key = species.Key();
    assets.AddTemplate(key, [&species](Object& root) {
        BuildAnimal(root, species);
        AddDinoAnimator(root, species);
    });
    assets.Add<const Sprite>(kPortraitSheet + key, [&species] { return MakePortrait(species); });
    assets.Add<const Sprite>(kWholeBodySheet + key, [&species] { return MakeWholeBodyIcon(species); });
}

} // namespace

void RegisterDinoModels(Assets& assets) {
    for (const Species& species : AllSpecies()) {
        RegisterSpecies(assets, species);
    }
    assets.AddTemplate("Props/Pterosaur", [](Object& root) {
        const Species pterosaur = WildPterosaur();
        BuildAnimal(root, pterosaur);
        AddPterosaurAnimator(root, pterosaur);
    });
    RegisterRelicMounds();
    RegisterEgg(assets);
    RegisterFossils();
    RegisterDrone();
    RegisterKeeperProps();
}

} // namespace Content
