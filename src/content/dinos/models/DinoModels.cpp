/*
 * Registers the dinosaurs' models, icons and props under the names by which they are asked for.
 * Every species gets a template and two icons, while the wild pterosaur and the two roamers get
 * templates of their own. All three kinds of template go through BuildAnimal for skin and growl
 * and then add their own animator. The builders run later than the registration, so the species
 * they refer to must still exist by then.
 */
#include "content/dinos/models/DinoModels.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/audio/SoundEffectSwitch.h"
#include "content/dinos/models/Portrait.h"
#include "content/dinos/models/Species.h"
#include "content/dinos/models/motion/DinoAnimator.h"
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"
#include "content/sounds/Sounds.h"
#include "dinos/creatures/DinosaurBase.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Content {

using namespace Engine;
using namespace Dinos;

namespace {

constexpr const char* kPortraitSheet = "Icons/Dino/Icon/dinos_area_1/";
constexpr const char* kWholeBodySheet = "Icons/Dino/WholeBody/dino_whole_body_area_1/";

// Wings decide first, whatever the length. Otherwise the first bound that is not exceeded wins, so
// the table must run from short to long: a length of exactly kSmall gets "GrowlSmall", and
// anything over kLarge falls through to "GrowlHuge".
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
    // "Figure" has to be the root's first child and "Skin" its first child, since the skin is
    // found by position; RegisterRoamer also relies on this.
    AttachModel(root.AddChild("Figure").AddChild("Skin"), species.Key(), [&] { return species.Build(); });
    StandOverMarks(root);
    AddSound(root, GrowlOf(species));
}

void RegisterSpecies(Assets& assets, const Species& species) {
    const std::string key = species.Key();
    // Keeps a reference, not a copy. That holds for entries of AllSpecies(), whose list is static
    // and constant; a temporary species must not be passed here.
    assets.AddTemplate(key, [&species](Object& root) {
        BuildAnimal(root, species);
        AddDinoAnimator(root, species);
    });
    // The key is appended straight to the sheet's path, which therefore has to end in a slash.
    assets.Add<const Sprite>(kPortraitSheet + key, [&species] { return MakePortrait(species); });
    assets.Add<const Sprite>(kWholeBodySheet + key, [&species] { return MakeWholeBodyIcon(species); });
}

template <typename Roamer>
void RegisterRoamer(Assets& assets, const std::string& name, std::string_view speciesID) {
    constexpr Vec2 kBulk{0.3f, 0.75f};    // across and along, as shares of its length
    constexpr float kBulkHeight = 5;      // so that one never ends up on the other's back
    constexpr std::int64_t kTurnMs = 800; // long enough for the last jerk of a turn not to be seen
    // The result is dereferenced at once, so the ID must be that of an entry in AllSpecies().
    const Species& species = *std::ranges::find(AllSpecies(), speciesID, &Species::id);
    assets.AddTemplate("Roamers/" + name, [&species, name](Object& root) {
        BuildAnimal(root.SetTag(TWGame::TWConstant::CREATURE_TAG).SetLayer(TWGame::Layers::kCreature), species);
        // Replaces the name "Figure", so in a roamer this child has to be looked up by the
        // roamer's name or by position.
        root.Children().front()->SetName(name);
        // A box meets a low fence squarely, where a ball would ride up over it.
        const Vec3 bulk = Vec3(kBulk.x * species.length, kBulkHeight, kBulk.y * species.length);
        // Raised by half its height, 2.5 of 5, so that the box stands on the root's origin. For a
        // length of 4 it is 1.2 across and 3 along.
        root.Add<Collider>(BoxShape{bulk}, kUp * bulk.y / 2.0f);
        root.Add<RigidBody>();
        root.Add<TWGame::SoundEffectSwitch>();
        auto& roamer = root.Add<Roamer>();
        roamer.turnDuration = kTurnMs;
        AddRoamerAnimator(roamer, species);
    });
}

} // namespace

void RegisterDinoModels(Assets& assets) {
    for (const Species& species : AllSpecies()) {
        RegisterSpecies(assets, species);
    }
    assets.AddTemplate("Props/Pterosaur", [](Object& root) {
        // This one is made afresh for each instance and lives only while the template is being
        // built.
        const Species pterosaur = WildPterosaur();
        BuildAnimal(root, pterosaur);
        AddPterosaurAnimator(root, pterosaur);
    });
    // A roamer has the same skin as the plain template of its species, but adds a body, a collider
    // and a mind of its own.
    RegisterRoamer<TWGame::Protoceratop>(assets, "Protoceratop", "protoceratops");
    RegisterRoamer<TWGame::Stegosaurus>(assets, "Stegosaurus", "stegosaurus");
    RegisterRelicMounds();
    RegisterEgg(assets);
    RegisterFossils();
    RegisterDrone();
    RegisterKeeperProps();
}

} // namespace Content
