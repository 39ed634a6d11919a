#pragma once

#include "content/kit/Model.h"

#include <vector>

// What spans each gate. The camera looks down over them, so they are high and slender and hide little of the promenade.
namespace Content {

inline constexpr float kMainGateHalfSpan = 8;
inline constexpr float kSideGateHalfSpan = 7.2f;
/// Across and from south to north, the plinth that each of the main gate's statues stands on. The stone under it is
/// low enough to step onto; the plinth is what stops the avatar.
inline constexpr Engine::Vec2 kLongNeckPlinth{2, 3.9f};

/// Where the towers stand that the main gate's fourth level adds behind its statues, east of the middle (the west one
/// is mirrored), and the flats of their walls.
inline constexpr Engine::Vec2 kLongNeckTower{kMainGateHalfSpan + 0.2f, 2.9f};
inline constexpr float kTowerRadius = 0.55f;

/// Where the buttress stands that props each of the west gate's rocks, from the middle of the foot of the arch,
/// outwards and to the north, and how far round it stops the avatar.
inline constexpr Engine::Vec2 kFossilButtress{0.95f, 0.3f};
inline constexpr float kFossilButtressRadius = 0.75f;
/// Across and from south to north, what stops the avatar at each of its rocks.
inline constexpr Engine::Vec2 kFossilRockFoot{2, 3.4f};
/// Its east rock stands so near the foot of the main gate's west statue that the buttress left a gap narrower than the
/// avatar between them, and a pocket each side of it, where she was caught by both at once. A low ledge of the rock's
/// stone closes it flush: from the middle of the rock's foot, east, this far, to the statue's plinth, and as long as
/// the plinth from south to north.
inline constexpr float kFossilLedgeReach = 2.6f;
inline constexpr float kFossilLedgeLength = kLongNeckPlinth.y;

/// The main gate: two long-necked statues, which hold the park's name between them. Each neck, from its collar up to
/// the head that bends over the lanes, is a model apart, which fades whole: drawn over the avatar beside the gate or
/// beyond it, or over the pad that the guide points at, it fades, head and all, and the statues' feet stay whole. A
/// head faded over a neck left standing read as a statue broken off.
Model LongNeckArch();
/// What each statue stands on, which is what stops the avatar at its foot: a model apart, which fades no paler than
/// `kPlinthLeastOpacity`, so that beside the statue faded over her it still reads as solid, and she is not stopped by
/// nothing to be seen. It is lower than her knees, so at that it hides little of her.
Model LongNeckPlinths();
inline constexpr float kPlinthLeastOpacity = 0.6f;
Model LongNeckTealNeck();
Model LongNeckOrangeNeck();
/// Where the head of each of the main gate's statues hangs over the lanes, in the gate's space, teal then orange as
/// their necks, and how far round its middle the head with its snout reaches, across, up and from north to south.
std::vector<Engine::Vec3> LongNeckHeads();
inline constexpr Engine::Vec3 kLongNeckHeadReach{1.05f, 0.95f, 1.25f};
/// The name board, no wider than a building, so that it fades whole, and the strings of flags beside it and over it,
/// a model apart, so that no letter fades by itself, nor a flag.
Model ParkSign();
Model ParkBunting();
/// What the gate's second, third and fourth levels add: lanterns and flags, crowns and gold, then towers.
std::vector<Model (*)()> LongNeckGrandeur();
/// The gilded crest that the third level sets the name in, no wider than a building, and the string of flags that it
/// hangs between the statues' crowns, clear over the sign's: models apart, which fade with the sign and its flags.
Model LongNeckGildedCrest();
Model LongNeckCrestBunting();

/// The east gate: a plated dinosaur that stands over the lanes on its four legs, its back the arch, its head over the
/// west pillar and its tail over the east.
Model PlatedArch();
/// Its back, which bends over the lanes, with the plates that stand on it: one thing to the eye, a model apart from
/// its legs, head and tail, which fades whole.
Model PlatedBack();
/// The badge on its flank under the saddle, which holds the gate's golden ticket.
Model PlatedCrest();
std::vector<Model (*)()> PlatedGrandeur();

/// The west gate: a fossil backbone in a rock arch between two great rocks, under a skull, its tail curling down over
/// the west rock. It is the last to be bought, and the grandest of the three.
Model FossilArch();
/// The ledge east of its east rock, a model apart, which reads as solid while the arch over it fades.
Model FossilLedge();
Model FossilCrest();
std::vector<Model (*)()> FossilGrandeur();

} // namespace Content
