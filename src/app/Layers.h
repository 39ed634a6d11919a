#pragma once

#include <cstdint>

// The layers of the park's objects. Cameras choose by them what to show, and physics who meets whom. The
// ground, walls and buildings stay on layer 0.
namespace TWGame::Layers {

inline constexpr int kUI = 5;
inline constexpr int kNpcEnter = 8; // a gate's lanes
inline constexpr int kAvatar = 9;   // her body, which the volumes and the ground meet
inline constexpr int kVisitor = 10;
inline constexpr int kEntertainmentEnter = 11; // a ride's entrance
inline constexpr int kVolume = 12;             // triggers, which only the avatar sets off
inline constexpr int kFence = 13;              // rays hit it, bodies pass through
inline constexpr int kCreature = 14;
inline constexpr int kAvatarFigure = 15; // what is drawn of the avatar, who has no colliders there

constexpr std::uint32_t Mask(int layer) {
    return 1U << layer;
}

// What the close-up of a mini-game hides, so that nobody stands in the way.
inline constexpr std::uint32_t kPeopleMask = Mask(kAvatar) | Mask(kAvatarFigure) | Mask(kVisitor);
// What the main camera's close-up of something found on the ground hides: the visitors, and the cards, bubbles and
// price tags that float over the park, which are sized for the usual distance and close up would fill the screen and
// be cut at its edges. The avatar who found it stays in the picture beside it, and fades where she stands before it.
inline constexpr std::uint32_t kCloseUpMask = Mask(kAvatar) | Mask(kVisitor) | Mask(kUI);
// What the avatar can stand on.
inline constexpr std::uint32_t kGroundMask = ~(Mask(kAvatar) | Mask(kVolume) | Mask(kFence));

} // namespace TWGame::Layers

// The kinds of walker, each with a navigation mesh of its own.
namespace TWGame::AgentTypes {

inline constexpr char kHumanoid[] = "Humanoid";
inline constexpr char kNpcEnter[] = "NpcEnter";
inline constexpr char kEntertainmentEnter[] = "EntertainmentEnter";
inline constexpr char kDinosaur[] = "Dinosaur";

} // namespace TWGame::AgentTypes

namespace TWGame {

// Tells physics which layers meet and navigation which kinds of walker there are. Once, before the park is built.
void SetUpLayersAndAgentTypes();

} // namespace TWGame
