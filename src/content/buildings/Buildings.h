#pragma once

namespace Content {

/// The models under "Models/Constructions/", but for the gates and the pirate ship, and the filler of an idle pier.
void RegisterBuildings();

namespace Buildings {

// A file to each family.
void RegisterWharves();
void RegisterServices();
void RegisterBanks();
void RegisterHarbourShops();
void RegisterJungleShops();
void RegisterHighlandShops();
void RegisterLandDecorations();
void RegisterWaterDecorations();

} // namespace Buildings
} // namespace Content
