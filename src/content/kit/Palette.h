/*
 * Holds the named colours as compile-time constants, grouped by what they are meant for, along
 * with one function that derives a darker or lighter tone from a colour. The constants are inline,
 * so the files that include this header share one definition of each. Changing a value recolours
 * whatever names it, in models and particles alike, once those files are compiled again.
 */
#pragma once

#include "engine/core/Color.h"

/// Every colour of the island. Models take their colours from here, so that the park looks like one box of toys.
namespace Content::Palette {

// Neutrals
inline constexpr Engine::Color White = Engine::Color::Hex(0xFFFDF7);
inline constexpr Engine::Color Cream = Engine::Color::Hex(0xFFF1D0);
inline constexpr Engine::Color Bone = Engine::Color::Hex(0xF0E2C0);
inline constexpr Engine::Color Silver = Engine::Color::Hex(0xCFD6DC);
inline constexpr Engine::Color Steel = Engine::Color::Hex(0x93A1B0);
inline constexpr Engine::Color Slate = Engine::Color::Hex(0x5D6B7E);
inline constexpr Engine::Color Charcoal = Engine::Color::Hex(0x3B4150);
// No channel is zero here, so Shade can still lighten it. A pure black would stay black under any
// factor, because Shade multiplies.
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x23222E);

// Land
inline constexpr Engine::Color Grass = Engine::Color::Hex(0x86CF4F);
// Higher than Grass in all three channels, as GrassDark is lower in all three, so the three read
// as one turf in different light.
inline constexpr Engine::Color GrassLight = Engine::Color::Hex(0xA5DD62);
inline constexpr Engine::Color GrassDark = Engine::Color::Hex(0x63B545);
inline constexpr Engine::Color JungleTurf = Engine::Color::Hex(0x4FB35A);
inline constexpr Engine::Color HighlandTurf = Engine::Color::Hex(0xB9C95C);
inline constexpr Engine::Color Leaf = Engine::Color::Hex(0x45A84B);
inline constexpr Engine::Color LeafDark = Engine::Color::Hex(0x2C8447);
inline constexpr Engine::Color Moss = Engine::Color::Hex(0x8AA84A);
// Together with SandDark this colours the puffs of the dust effect, while Earth and Mud colour its
// chips.
inline constexpr Engine::Color Sand = Engine::Color::Hex(0xF5DC9C);
inline constexpr Engine::Color SandDark = Engine::Color::Hex(0xE0BC78);
inline constexpr Engine::Color Cliff = Engine::Color::Hex(0xD6A468);
inline constexpr Engine::Color Clay = Engine::Color::Hex(0xC47A4E);
inline constexpr Engine::Color Earth = Engine::Color::Hex(0x96643F);
inline constexpr Engine::Color Mud = Engine::Color::Hex(0x6F4A32);
inline constexpr Engine::Color Road = Engine::Color::Hex(0xEADCC0);
inline constexpr Engine::Color Kerb = Engine::Color::Hex(0xCDBB9C);
inline constexpr Engine::Color Stone = Engine::Color::Hex(0xAEB0B0);
inline constexpr Engine::Color StoneLight = Engine::Color::Hex(0xD2D2CB);
inline constexpr Engine::Color StoneDark = Engine::Color::Hex(0x7F8489);

// Water
inline constexpr Engine::Color Sea = Engine::Color::Hex(0x2FC4CF);
inline constexpr Engine::Color SeaDeep = Engine::Color::Hex(0x1C93C0);
inline constexpr Engine::Color Shallows = Engine::Color::Hex(0x86E6DC);
inline constexpr Engine::Color Foam = Engine::Color::Hex(0xF0FFFB);
inline constexpr Engine::Color Glass = Engine::Color::Hex(0xAEE6F7);

// Building stuff
inline constexpr Engine::Color Wood = Engine::Color::Hex(0xC08A50);
inline constexpr Engine::Color WoodLight = Engine::Color::Hex(0xE2B575);
inline constexpr Engine::Color WoodDark = Engine::Color::Hex(0x845632);
inline constexpr Engine::Color Straw = Engine::Color::Hex(0xECC963);
inline constexpr Engine::Color Brick = Engine::Color::Hex(0xD0664A);
// Red is already at its maximum, so a Shade factor above 1 can raise green and blue but not red,
// and the colour drifts towards a paler yellow instead of just getting brighter.
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xFFC933);
// One Shade factor cannot make this from Gold: between the two hex values red falls to 221/255,
// about 0.87, but green to 154/201, about 0.77, and blue to 28/51, about 0.55. It has to be
// changed by hand when Gold changes. The coin's rim uses it to stand out from the faces.
inline constexpr Engine::Color GoldDark = Engine::Color::Hex(0xDD9A1C);

// Paints, hides and clothes
inline constexpr Engine::Color Red = Engine::Color::Hex(0xE8503F);
inline constexpr Engine::Color RedDark = Engine::Color::Hex(0xB43636);
inline constexpr Engine::Color Coral = Engine::Color::Hex(0xFF8266);
inline constexpr Engine::Color Peach = Engine::Color::Hex(0xFFC39C);
inline constexpr Engine::Color Orange = Engine::Color::Hex(0xFF9A33);
inline constexpr Engine::Color OrangeDark = Engine::Color::Hex(0xDD6F26);
inline constexpr Engine::Color Amber = Engine::Color::Hex(0xFFB52E);
inline constexpr Engine::Color Yellow = Engine::Color::Hex(0xFFDC4A);
// With Yellow and White this makes up the mix of the spark particles, so moving it far from them
// shows in several effects at once.
inline constexpr Engine::Color Lemon = Engine::Color::Hex(0xFFF09A);
inline constexpr Engine::Color Lime = Engine::Color::Hex(0xB5DD45);
inline constexpr Engine::Color Green = Engine::Color::Hex(0x52BD5C);
inline constexpr Engine::Color Olive = Engine::Color::Hex(0x7D9440);
inline constexpr Engine::Color Mint = Engine::Color::Hex(0xA2EBC4);
inline constexpr Engine::Color Teal = Engine::Color::Hex(0x25B3A2);
inline constexpr Engine::Color TealDark = Engine::Color::Hex(0x1B7F80);
inline constexpr Engine::Color Sky = Engine::Color::Hex(0x72C8F5);
inline constexpr Engine::Color Ice = Engine::Color::Hex(0xD8F1FB);
// The diamond particle is painted with this below its widest ring and with Sky above, so the two
// need to stay clearly apart.
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x3F8FE6);
inline constexpr Engine::Color Navy = Engine::Color::Hex(0x2F4F96);
inline constexpr Engine::Color Lavender = Engine::Color::Hex(0xBFA8F0);
inline constexpr Engine::Color Purple = Engine::Color::Hex(0x8D62D1);
inline constexpr Engine::Color Plum = Engine::Color::Hex(0x623F91);
inline constexpr Engine::Color Magenta = Engine::Color::Hex(0xD65BC2);
inline constexpr Engine::Color Pink = Engine::Color::Hex(0xFF9EC0);
inline constexpr Engine::Color Rose = Engine::Color::Hex(0xE85C8F);
inline constexpr Engine::Color Tan = Engine::Color::Hex(0xD9A871);
inline constexpr Engine::Color Brown = Engine::Color::Hex(0x99613C);

/// The colour made darker (a factor below 1) or lighter (above 1).
Engine::Color Shade(Engine::Color color, float factor);

} // namespace Content::Palette
