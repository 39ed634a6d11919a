/*
 * Builds the game's particle effects from a kind. Small functions each describe one look as
 * settings, LayersOf combines them into a list for the kind, and AddParticles puts the first on a
 * new object and the others on children of it. Effects for dialogs pass through InDialog, and
 * their speeds and sizes are on a far larger scale than those in the world. The coin and diamond
 * meshes are built through SharedMesh under a fixed key, so the effects that use them share one
 * mesh.
 */
#include "content/particles/Particles.h"

#include <utility>
#include <vector>

#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "engine/scene/Object.h"
#include "engine/ui/Icons.h"

namespace Content {

using namespace Engine;

namespace {

/// The first is the effect itself; the others play along with it, in front.
using Layers = std::vector<ParticleSettings>;

// Starts at 0.4 of the size, is full at a quarter of the life and shrinks to nothing, so a
// particle does not vanish abruptly.
const Curve<float> kSwellAndShrink{{0, 0.4f}, {0.25f, 1}, {1, 0}};
// Overshoots to 1.2 before settling at 1, which gives the pop. In a life of 1.5 seconds the peak
// comes at 0.18 and the shrinking starts at 1.2.
const Curve<float> kPopUp{{0, 0}, {0.12f, 1.2f}, {0.22f, 1}, {0.8f, 1}, {1, 0}};
// A single key holds the colour at full value for the whole life; particles with this curve leave
// by shrinking instead.
const Curve<Vec4> kOpaque{{0, Vec4(1)}};

// Speed grows with size, so a bigger cloud also spreads further: size 1.3 gives puffs of 0.91 to
// 1.69 at speeds of 3.25 to 6.5. The strong drag then stops them soon, and the upward gravity lets
// them drift.
ParticleSettings Cloud(int puffs, float size, std::vector<Color> colors) {
    return {.burst = puffs,
            .lifetime = {0.5f, 0.9f},
            .speed = {size * 2.5f, size * 5},
            .size = {size * 0.7f, size * 1.3f},
            .spread = 100,
            .gravity = {0, 2, 0},
            .drag = 4,
            .colors = std::move(colors),
            .sizeOverLife = kSwellAndShrink};
}

ParticleSettings Chips(int count, std::vector<Color> colors) {
    return {.burst = count,
            .lifetime = {0.6f, 0.9f},
            .speed = {5, 9},
            .size = {0.2f, 0.4f},
            .spin = {-500, 500},
            .spread = 50,
            .gravity = {0, -22, 0},
            .shape = ParticleShape::Confetti,
            .colors = std::move(colors)};
}

// Speed and size are upper limits: a speed of 14 gives 5.6 to 14, a size of 1 gives 0.5 to 1. The
// wide range fills the burst instead of leaving a hollow ring.
ParticleSettings Sparks(int count, float speed, float size, ParticleShape shape) {
    return {.burst = count,
            .lifetime = {0.6f, 1.2f},
            .speed = {speed * 0.4f, speed},
            .size = {size * 0.5f, size},
            .spin = {-180, 180},
            .spread = 180,
            .drag = 2.5f,
            .shape = shape,
            .colors = {Palette::Yellow, Palette::Lemon, Palette::White},
            .sizeOverLife = kSwellAndShrink};
}

/// Icons that pop up and drift away over a head.
ParticleSettings Emote(const std::string& icon, int count, float size) {
    // A lone icon goes straight up at a fixed speed and full size, so it can be read. Several fan
    // out and vary: size 1.2 gives 0.72 to 1.2.
    const bool many = count > 1;
    return {.burst = count,
            .followsEmitter = true,
            .lifetime = {1.2f, 1.5f},
            .speed = many ? Between{4, 9} : Between{2, 2},
            .size = {many ? size * 0.6f : size, size},
            .spread = many ? 75.0f : 0.0f,
            .gravity = {0, 1, 0},
            .drag = 2.5f,
            .sprite = IconSprite(icon),
            .sizeOverLife = kPopUp,
            .colorOverLife = kOpaque};
}

/// Icons that go on rising for a moment, well over a head, so that they are seen from the park's camera.
ParticleSettings Cheering(const std::string& icon, float rate) {
    // The burst shows something at once and the rate keeps it going: at 7 a second for 1.4 seconds
    // about 10 icons follow the first 2.
    return {.burst = 2,
            .rate = rate,
            .duration = 1.4f,
            .followsEmitter = true,
            .lifetime = {1.4f, 1.8f},
            .speed = {3, 4.5f},
            .size = {1.3f, 1.8f},
            .spread = 35,
            .area = {1.2f, 0.3f, 1.2f},
            .gravity = {0, 1.5f, 0},
            .drag = 0.8f,
            .sprite = IconSprite(icon),
            .sizeOverLife = kPopUp,
            .colorOverLife = kOpaque};
}

/// Icons that keep rising while their object is on.
ParticleSettings Rising(const std::string& icon, float rate) {
    // With a rate of 2.5 and lives of about 1.45 seconds, three or four icons are in the air at a
    // time.
    return {.rate = rate,
            .loops = true,
            .playsWhenEnabled = true,
            .followsEmitter = true,
            .lifetime = {1.3f, 1.6f},
            .speed = {1.6f, 2.2f},
            .size = {1.1f, 1.5f},
            .spread = 8,
            .area = {2.5f, 0.3f, 1.5f},
            .sprite = IconSprite(icon),
            .sizeOverLife = kPopUp,
            .colorOverLife = kOpaque};
}

ParticleSettings Payment() {
    // Gravity beats the launch within the coin's life: at speed 10 straight up it turns after 0.5
    // seconds, so the coins are seen to rise and drop again.
    return {.burst = 6,
            .lifetime = {0.75f, 0.95f},
            .speed = {7, 10},
            .size = {0.7f, 0.8f},
            .spin = {300, 600},
            .spread = 32,
            .gravity = {0, -20, 0},
            .mesh = CoinParticleMesh(),
            .sizeOverLife = kPopUp,
            .colorOverLife = kOpaque};
}

ParticleSettings Gleam() {
    return {.rate = 14,
            .loops = true,
            .lifetime = {0.6f, 1},
            .speed = {0.2f, 0.8f},
            .size = {0.5f, 1.1f},
            .area = Vec3(3),
            .shape = ParticleShape::Sparkle,
            .colors = {Palette::Lemon, Palette::White},
            .sizeOverLife = kSwellAndShrink};
}

ParticleSettings Stroking() {
    // The rate over distance adds hearts while the emitter moves, on top of the steady 8, so a
    // stroke gives more than a hand held still.
    return {.rate = 8,
            .rateOverDistance = 2,
            .loops = true,
            .lifetime = {0.6f, 0.9f},
            .speed = {0.8f, 2},
            .size = {0.35f, 0.7f},
            .spread = 70,
            .shape = ParticleShape::Heart,
            .colors = {Palette::Pink, Palette::Rose},
            .sizeOverLife = kSwellAndShrink};
}

/// A dialog is flat, and its particles move along with it.
ParticleSettings InDialog(ParticleSettings settings) {
    // The settings came in by value, so a look can be used in a dialog without changing how it is
    // in the world.
    settings.followsEmitter = true;
    settings.flat = true;
    return settings;
}

ParticleSettings Confetti() {
    // Sized for a dialog, with pieces of 20 to 34 against 0.2 to 0.4 for chips in the world, so it
    // is passed through InDialog.
    return {.burst = 130,
            .lifetime = {2.2f, 3.2f},
            .speed = {500, 2200},
            .size = {20, 34},
            .spin = {-420, 420},
            .spread = 50,
            .gravity = {0, -1100, 0},
            .drag = 2.6f,
            .shape = ParticleShape::Confetti,
            .colors = {Palette::Coral, Palette::Yellow, Palette::Lime, Palette::Sky, Palette::Pink, Palette::Lavender}};
}

// The order within a list matters: the first entry becomes the effect that callers get back, and
// later ones are drawn further in front. A list must not be empty, because AddParticles takes its
// front.
Layers LayersOf(Particles kind) {
    switch (kind) {
    case Particles::Dust:
        return {Cloud(12, 1.3f, {Palette::Sand, Palette::SandDark}), Chips(10, {Palette::Earth, Palette::Mud})};
    case Particles::Poof:
        return {Cloud(22, 2.4f, {Palette::White, Palette::Cream, Palette::Ice}),
                Sparks(14, 14, 1, ParticleShape::Star)};
    case Particles::Knock:
        return {Chips(12, {Palette::Cream, Palette::Bone}), Sparks(6, 8, 0.8f, ParticleShape::Star)};
    case Particles::Payment:
        return {Payment()};
    case Particles::Hearts:
        return {Emote("heart", 5, 1.2f)};
    case Particles::Stars:
        return {Emote("star", 6, 1.2f), Sparks(12, 9, 0.9f, ParticleShape::Sparkle)};
    case Particles::Cheer:
        return {Cheering("star", 7), Cheering("heart", 4), Sparks(16, 10, 1, ParticleShape::Sparkle)};
    case Particles::Anger:
        return {Cloud(8, 1.2f, {Palette::White, Palette::Silver}), Emote("mood_angry", 1, 1.4f)};
    case Particles::Question:
        return {Emote("question", 1, 1.7f)};
    case Particles::Reveal:
        return {InDialog(Sparks(36, 1300, 70, ParticleShape::Star)),
                InDialog(Sparks(40, 1100, 60, ParticleShape::Sparkle))};
    case Particles::Confetti:
        return {InDialog(Confetti())};
    case Particles::Gleam:
        return {Gleam()};
    case Particles::Stroking:
        return {Stroking()};
    case Particles::CoinsWaiting:
        return {Rising("coin", 2.5f)};
    case Particles::UpgradeReady:
        return {Rising("arrow_up", 1.8f)};
    }
    // Reached for a value outside the enumeration; one entry of default settings keeps the list
    // from being empty.
    return {ParticleSettings{}};
}

} // namespace

ParticleEffect& AddParticles(Object& parent, std::string name, Particles kind, Vec3 localPosition) {
    Layers layers = LayersOf(kind);
    Object& object = parent.AddChild(std::move(name), localPosition);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        // The place in the list is also the sorting order, so layer 1 gets 1 and layer 2 gets 2.
        object.AddChild("Layer").Add<ParticleEffect>(std::move(layers[i])).sortingOrder = static_cast<int>(i);
    }
    // The front entry is still intact here, since the loop began at 1 and moved out the later ones
    // alone.
    return object.Add<ParticleEffect>(std::move(layers.front()));
}

ParticleEffect& LieUnderFigures(ParticleEffect& effect) {
    // Layers are effects of their own on child objects, so setting the flag on `effect` alone
    // would leave them as they were.
    for (ParticleEffect* each : effect.GetObject().GetAllInChildren<ParticleEffect>())
        each->liesUnderFigures = true;
    return effect;
}

MeshPtr CoinParticleMesh() {
    return SharedMesh("Particles/Coin", [] {
        Model model;
        // Four profile points make three bands: the underside, the rim as band 1, and the upper
        // side.
        const auto paint = [](int band, int /*side*/) { return band == 1 ? Palette::GoldDark : Palette::Gold; };
        // The coin is spun lying flat, 1 across and 0.2 thick in the middle, then tipped by 90
        // degrees so that its faces look along z.
        model.Lathe({{0, -0.1f}, {0.5f, -0.07f}, {0.5f, 0.07f}, {0, 0.1f}}, paint, 10).Turn(90, 0, 0);
        return model;
    });
}

MeshPtr DiamondParticleMesh() {
    return SharedMesh("Particles/Diamond", [] {
        Model model;
        // Band 0 runs from the lower tip out to the widest ring at y = 0.12; what lies above gets
        // the lighter blue, so the cut shows without a texture.
        const auto paint = [](int band, int /*side*/) { return band == 0 ? Palette::Blue : Palette::Sky; };
        model.Lathe({{0, -0.5f}, {0.5f, 0.12f}, {0.3f, 0.38f}}, paint, 6);
        return model;
    });
}

} // namespace Content
