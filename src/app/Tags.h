#pragma once

// The tags that scenes and templates put on objects and that the game's code looks for.
namespace TWGame::TWConstant {

inline constexpr char PLAYER_TAG[] = "Player";
inline constexpr char NPC_TAG[] = "NPC";
inline constexpr char CREATURE_TAG[] = "Creature";
inline constexpr char RUBBISH_TAG[] = "Rubbish";
inline constexpr char GROUND_TAG[] = "GroundTag";
// A low obstacle that the avatar hops over.
inline constexpr char PLAYER_ACROSS_TAG[] = "PlayerAcrossTag";

// Trigger volumes.
inline constexpr char UNLOCK_GROUND_TRIGGER_TAG[] = "UnlockGroundTrigger";
inline constexpr char GROUND_TO_LV2_TRIGGER_TAG[] = "GroundToLv2Trigger";
inline constexpr char PREVIEW_GROUND_LV2_TRIGGER[] = "PreviewGroundLv2Trigger";
inline constexpr char UNLOCK_CONSTRUCTION_TRIGGER[] = "UnlockBuildingTrigger";
inline constexpr char PREVIEW_CONSTRUCTION_TRIGGER[] = "PreviewBuildingTrigger";
inline constexpr char CONS_INFO_TRIGGER[] = "ConsInfoTrigger";
inline constexpr char CONS_INTERACTION_TRIGGER[] = "ConsInteractionTrigger";

// Markers and containers.
inline constexpr char LOGIC_ROAD_POINT_TAG[] = "LogicRoadPoint";
inline constexpr char DINO_PARENT_TAG[] = "DinoParent";
inline constexpr char ARROW_GUIDER_TAG[] = "ArrowGuider";
inline constexpr char ARROW_NAVIGATION_POINT_TAG[] = "ArrowNavigationPoint";
inline constexpr char MAIN_CAMERA_TAG[] = "MainCamera";
inline constexpr char MINI_GAME_CAMERA_TAG[] = "MiniGameCamera";
inline constexpr char MAIN_UI_CANVAS_TAG[] = "MainUICanvas";
inline constexpr char DIALOG_PARENT_TAG[] = "DialogParent";

} // namespace TWGame::TWConstant
