#pragma once

// The names by which a ground's view finds the parts of its template.
namespace TWGame::TWConstant {

inline constexpr char GROUND_ITEM_NAME_PREFIX[] = "Ground";

inline constexpr char SURFACE[] = "Surface";
inline constexpr char LEVEL1[] = "Level1";
inline constexpr char LEVEL2[] = "Level2";
inline constexpr char RELIC[] = "Relic";
inline constexpr char UNLOCK_TO_LV2[] = "UnlockToLv2";
inline constexpr char PRICE_BOARDS[] = "PriceBoards";
inline constexpr char PRICE_BOARD[] = "PriceBoard";
inline constexpr char UNLOCK_GROUND_TRIGGER[] = "Trigger";

// Children of the second level that a preview leaves in their own colours.
inline constexpr char NEST_TRIGGER[] = "NestTrigger";
inline constexpr char DINO_NAV_POINTS[] = "DinoNavPoints";
inline constexpr char BARRIER_COLLIDER[] = "BarrierCollider";

} // namespace TWGame::TWConstant
