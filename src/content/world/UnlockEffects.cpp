/*
 * Builds three effect templates out of particle bursts: four along the edges of a square, with
 * confetti and twinkles over its middle. The settings functions only describe particles, and
 * AddBurst turns each description into a child object that plays once enabled, so placing a
 * template is enough to run it.
 */
#include "content/world/UnlockEffects.h"

#include "content/island/GroundPlan.h"
#include "content/kit/Palette.h"
#include "content/particles/Particles.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kBuildingReach = 3.6f;

/// It bursts over land or a building just bought, round the avatar, who stands on its pad: it passes behind her, and
/// the twinkles of a ground that opened beside her no longer sparkle over her legs.
void AddBurst(Object& parent, Vec3 at, ParticleSettings settings) {
    settings.playsWhenEnabled = true;
    LieUnderFigures(parent.AddChild("Burst", at).Add<ParticleEffect>(std::move(settings)));
}

/// Throws the particles from the four edges of a square; they are described for its north edge.
void AddBurstsAround(Object& parent, float height, float reach, ParticleSettings settings) {
    settings.area = {2 * reach, 0.4f, 0.6f};
    // Each edge object stays at the root's centre and is only turned, so the offset and the
    // outward z of the direction turn with it. Counts are per edge: a burst of 22 throws 88 in
    // all.
    for (const Island::Side side : Island::kSides)
        AddBurst(parent.AddChild("Edge").SetLocalEuler(kUp * Island::YawOf(side)), {0, height, reach}, settings);
}

ParticleSettings Spray() {
    return {.burst = 22,
            .lifetime = {0.6f, 1.0f},
            .speed = {7, 15},
            .size = {0.9f, 2.2f},
            .direction = {0, 1, 0.4f},
            .spread = 16,
            .gravity = {0, -26, 0},
            .colors = {Palette::Foam, Palette::Foam, Palette::Shallows},
            .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.5f}}};
}

// The direction leans outward more than up, 1 to 0.6. The count is for one edge, so 14 puffs make
// 56.
ParticleSettings DustCloud(int puffs) {
    return {.burst = puffs,
            .lifetime = {0.5f, 0.9f},
            .speed = {2, 6},
            .size = {1.2f, 2.4f},
            .direction = {0, 0.6f, 1},
            .drag = 0.95f,
            .colors = {Palette::White, Palette::Cream},
            .sizeOverLife = {{0, 0.4f}, {0.4f, 1}, {1, 0.7f}}};
}

ParticleSettings Confetti(int count, float across) {
    return {.burst = count,
            .lifetime = {1.2f, 1.9f},
            .speed = {12, 24},
            .size = {0.45f, 0.75f},
            .spin = {-420, 420},
            .spread = 28,
            .area = {across, 0, across},
            .gravity = {0, -13, 0},
            .drag = 0.9f,
            .shape = ParticleShape::Confetti,
            .colors = {Palette::Yellow, Palette::Coral, Palette::Sky, Palette::Pink, Palette::White}};
}

// Uses a rate instead of a burst, so the sparkles come one after another: 7.2 across gives 18 a
// second, about 14 in the 0.8 seconds. Size starts and ends at zero, so none pops in or out.
ParticleSettings Twinkles(float across) {
    return {.rate = 2.5f * across,
            .duration = 0.8f,
            .lifetime = {0.5f, 0.9f},
            .speed = {1.5f, 4},
            .size = {0.9f, 1.7f},
            .area = {across, 3, across},
            .shape = ParticleShape::Sparkle,
            .colors = {Palette::Lemon, Palette::White, Palette::Yellow},
            .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}};
}

// The confetti grows with the width, not the area, and the cast drops any fraction: 7.2 across
// gives 36 pieces.
void AddCelebration(Object& root, float height, float across) {
    AddBurst(root, kUp * height, Confetti(static_cast<int>(5 * across), across));
    AddBurst(root, kUp * (height + 2), Twinkles(across));
}

} // namespace

void RegisterUnlockEffects(Assets& assets) {
    using Island::kHalfTile, Island::kWalkHeight;
    assets.AddTemplate("Effects/GroundOpened", [](Object& root) {
        // Starts 0.8 beyond the half tile, while the dust of an upgrade starts 1 within it.
        AddBurstsAround(root, 0.5f, kHalfTile + 0.8f, Spray());
        AddCelebration(root, kWalkHeight, 1.5f * kHalfTile);
    });
    assets.AddTemplate("Effects/GroundUpgraded", [](Object& root) {
        AddBurstsAround(root, kWalkHeight + 0.6f, kHalfTile - 1, DustCloud(14));
        AddCelebration(root, kWalkHeight, 1.5f * kHalfTile);
    });
    assets.AddTemplate("Effects/BuildingUnlocked", [](Object& root) {
        AddBurstsAround(root, 0.7f, kBuildingReach, DustCloud(8));
        AddCelebration(root, 1, 2 * kBuildingReach);
    });
}

} // namespace Content
