#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Skin.h"

// The colours and boxes of the whole interface.
namespace Content {

/// Green accepts, blue plays an ad, red closes or warns, gold costs something, and the rest are for variety.
enum class Tone { Green, Blue, Red, Orange, Gold, Purple, Teal, Sand, Grey };

struct Shades {
    Engine::Color light;
    Engine::Color base;
    Engine::Color dark; ///< lips
    Engine::Color deep; ///< the outline of white text on it
};

const Shades& ShadesOf(Tone tone);

namespace Ink {
inline constexpr Engine::Color kBrown = Engine::Color::Hex(0x6B4226);
inline constexpr Engine::Color kFaint = Engine::Color::Hex(0x88633E);
inline constexpr Engine::Color kOutline = Engine::Color::Hex(0x4A2A17);
inline constexpr Engine::Color kGood = Engine::Color::Hex(0x35A017);
inline constexpr Engine::Color kGold = Engine::Color::Hex(0xFFDD4A);
} // namespace Ink

namespace Skins {
/// A radius that makes any box a pill or a disc.
inline constexpr float kRound = 1000;

Engine::Skin Panel();
/// Raised on a panel: white, or a pale shade of a tone.
Engine::Skin Card();
Engine::Skin Card(Tone tone);
/// Sunk into a panel.
Engine::Skin Well();
Engine::Skin Button(Tone tone, float radius = 30);
/// Dark and translucent: behind text that lies over the park.
Engine::Skin Glass(float radius = kRound);
Engine::Skin Bubble();
Engine::Skin BarTrack();
Engine::Skin BarFill(Tone tone);
Engine::Skin Flat(Engine::Color color, float radius = 0);
} // namespace Skins

} // namespace Content
