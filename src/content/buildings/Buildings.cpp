/*
 * Calls the registering function of each building family in turn, so that one call from outside
 * covers them all.
 */
#include "content/buildings/Buildings.h"

namespace Content {

void RegisterBuildings() {
    Buildings::RegisterWharves();
    Buildings::RegisterServices();
    Buildings::RegisterBanks();
    Buildings::RegisterHarbourShops();
    Buildings::RegisterJungleShops();
    Buildings::RegisterHighlandShops();
    Buildings::RegisterLandDecorations();
    Buildings::RegisterWaterDecorations();
}

} // namespace Content
