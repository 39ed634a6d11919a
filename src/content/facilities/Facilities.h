#pragma once

namespace Engine {
class Assets;
}

namespace Content {

struct BuildingParts;

/// Makes a building show its takings and hand them to the avatar, as a shop does.
void AddShopView(const BuildingParts& building);

/// The views of shops, banks and the management centre, and what the avatar needs to collect and to pay.
void RegisterFacilities(Engine::Assets& assets);

} // namespace Content
