/*
 * Fills the asset registry by calling the register functions of the content folders one after
 * another, in a fixed order. Layers and agent types are set up before them all, and the minimap
 * closes the list because it relies on the buildings. The functions for buildings, HUD and guide
 * are not handed the registry; the others are.
 */
#include "content/Catalogue.h"

#include "app/Layers.h"
#include "content/buildings/Buildings.h"
#include "content/cosplay/Cosplay.h"
#include "content/dinos/models/DinoModels.h"
#include "content/dinos/park/NestTemplates.h"
#include "content/dinos/research/Research.h"
#include "content/facilities/Facilities.h"
#include "content/figures/Figures.h"
#include "content/gates/Gates.h"
#include "content/guide/Guide.h"
#include "content/pickups/PickUps.h"
#include "content/rides/Rides.h"
#include "content/sounds/Sounds.h"
#include "content/splash/SplashScene.h"
#include "content/ui/layouts/AdScreens.h"
#include "content/ui/layouts/CommonDialogs.h"
#include "content/ui/layouts/DinoDialogs.h"
#include "content/ui/layouts/Hud.h"
#include "content/ui/layouts/Minimap.h"
#include "content/ui/layouts/OfferDialogs.h"
#include "content/ui/layouts/RequestDialogs.h"
#include "content/ui/layouts/RewardDialogs.h"
#include "content/visitors/Visitors.h"
#include "content/world/ParkScene.h"
#include "engine/assets/Assets.h"

namespace Content {

void RegisterAll(Engine::Assets& assets) {
    // Comes before the first registration, so that whatever is called below finds the layers and
    // agent types in place.
    TWGame::SetUpLayersAndAgentTypes();
    // Each folder of content registers its own.
    RegisterFigures(assets);
    RegisterBuildings();
    RegisterSounds(assets);
    RegisterAdScreens(assets);
    RegisterPickUps(assets);
    RegisterRequestDialogs(assets);
    RegisterParkScene(assets);
    RegisterNests(assets);
    RegisterNestDialogs(assets);
    RegisterDinoCare(assets);
    RegisterCollection(assets);
    RegisterFacilities(assets);
    RegisterCosplay(assets);
    RegisterGates(assets);
    RegisterRides(assets);
    RegisterCommonDialogs(assets);
    RegisterHud();
    RegisterOfferDialogs(assets);
    RegisterRewardDialogs(assets);
    RegisterSplashScene(assets);
    RegisterVisitorsAndWharves(assets);
    RegisterDinoModels(assets);
    RegisterRelics(assets);
    RegisterResearchCentre(assets);
    RegisterReveals(assets);
    // A call for a new folder belongs no later than here: buildings registered after the minimap
    // would come too late for its icons.
    RegisterGuide();

    RegisterMinimap(assets); // last, for it has an icon of every building
}

} // namespace Content
