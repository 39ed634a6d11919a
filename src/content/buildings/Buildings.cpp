#include "content/buildings/Buildings.h"

namespace Content {

void RegisterBuildings() {
    Buildings::RegisterWharves();
    Buildings::RegisterServices();
    Buildings::RegisterBanks();
}

} // namespace Content
