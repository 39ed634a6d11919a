/*
 * Keeps the palette of the interface and makes its boxes from it. Each tone has one row of four
 * shades, found by the enum's own value; the skins that take a tone draw on that row, and the
 * others have fixed colours. Skins are returned by value, so a caller may alter its own, as the
 * toned card does with the plain one.
 */
#include "content/ui/Theme.h"

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace Content {

using namespace Engine;

namespace {

constexpr Shades Hex(std::uint32_t light, std::uint32_t base, std::uint32_t dark, std::uint32_t deep) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(dark), Color::Hex(deep)};
}

// In the order of Tone.
constexpr std::array kShades{
    Hex(0x92E24A, 0x5BC22D, 0x3B9420, 0x2A7016), Hex(0x5CCBFF, 0x2AA0F0, 0x1A74C4, 0x14579B),
    Hex(0xFF7B69, 0xEE4A3F, 0xB92E2B, 0x8E201F), Hex(0xFFB43F, 0xFB8B24, 0xD2651A, 0x9E4510),
    Hex(0xFFDF4F, 0xFFB922, 0xDB8A12, 0x99570A), Hex(0xC495FF, 0x9F68EE, 0x7645C4, 0x552E99),
    Hex(0x4FDDCB, 0x22B8B0, 0x15898C, 0x0E686E), Hex(0xE9C08A, 0xD7A365, 0xAE7A42, 0x7F5327),
    Hex(0xCDD3D8, 0xAAB3BC, 0x7F8A96, 0x5A646F),
};

} // namespace

// The tone's value is the index: Gold is 4 and gets the fifth row. A tone that is added or moved
// in the enum needs the same change in the table, or the tones after it take on the wrong colours;
// at() refuses an index past the last row.
const Shades& ShadesOf(Tone tone) {
    return kShades.at(static_cast<std::size_t>(tone));
}

namespace Skins {

Skin Panel() {
    return {.top = Color::Hex(0xFFF8E6),
            .bottom = Color::Hex(0xFDEBC6),
            .radius = 52,
            .edge = Color::Hex(0xE9B872),
            .edgeWidth = 9,
            .lip = Color::Hex(0xBD8443),
            .lipHeight = 14,
            .shadow = 22};
}

Skin Card() {
    return {.top = kWhite, .bottom = Color::Hex(0xFFFCF2), .radius = 26, .lip = Color::Hex(0xE3C793), .lipHeight = 6};
}

// Starts from the plain card, so both kinds keep the same corners and lip height. The face goes
// from 30% of the light shade at the top to 55% at the bottom, pale enough for brown text.
Skin Card(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    Skin skin = Card();
    skin.top = Lerp(kWhite, shades.light, 0.3f);
    skin.bottom = Lerp(kWhite, shades.light, 0.55f);
    skin.lip = Lerp(shades.base, kWhite, 0.2f);
    return skin;
}

Skin Well() {
    return {.top = Color::Hex(0xF0D9AC),
            .bottom = Color::Hex(0xF5E1B9),
            .radius = 30,
            .edge = Color::Hex(0xE6CB98),
            .edgeWidth = 3};
}

// Edge and lip share the dark shade, so they read as one rim around the face.
Skin Button(Tone tone, float radius) {
    const Shades& shades = ShadesOf(tone);
    return {.top = shades.light,
            .bottom = shades.base,
            .radius = radius,
            .edge = shades.dark,
            .edgeWidth = 3,
            .lip = shades.dark,
            .lipHeight = 9,
            .gloss = 0.34f,
            .shadow = 6};
}

Skin Glass(float radius) {
    return Flat(Color::Hex(0x1C2B3A, 0.84f), radius);
}

Skin Bubble() {
    return {.top = kWhite,
            .bottom = Color::Hex(0xFFF3D6),
            .radius = 28,
            .lip = Color::Hex(0xD9AE6C),
            .lipHeight = 7,
            .shadow = 8};
}

Skin BarTrack() {
    return {.top = Color::Hex(0x6B4226), .bottom = Color::Hex(0x8A5A35), .radius = kRound};
}

Skin BarFill(Tone tone) {
    return {.top = ShadesOf(tone).light, .bottom = ShadesOf(tone).base, .radius = kRound, .gloss = 0.4f};
}

// The fields not named here keep the defaults of Skin.
Skin Flat(Color color, float radius) {
    return {.top = color, .radius = radius};
}

} // namespace Skins
} // namespace Content
