#pragma once

#include <string>

#include "engine/anim/ParticleEffect.h"

/// The park's particle effects. Each is sized for a figure about 3 tall; scale its object for anything bigger.
namespace Content {

enum class Particles {
    // Played once.
    Dust,     ///< A ring of dust and clods: digging, a mound that vanishes.
    Poof,     ///< A cloud with stars that hides a figure: a costume change, a crate that opens.
    Knock,    ///< Chips of eggshell.
    Payment,  ///< A fountain of coins; set `settings.mesh` for another treasure.
    Hearts,   ///< Content.
    Stars,    ///< In high spirits.
    Cheer,    ///< Cheered up: stars and hearts that keep rising high over it for a moment, to be seen from afar.
    Anger,    ///< An angry face over puffs of steam.
    Question, ///< Puzzled.
    // Played once inside a dialog, in canvas units.
    Reveal,   ///< Stars flying from a new dinosaur or visitor.
    Confetti, ///< Bursts upward and flutters down.
    // From `Play` until `Stop`.
    Gleam,    ///< Sparkles round an egg.
    Stroking, ///< Small hearts left behind by a finger.
    // Whenever their object is on.
    CoinsWaiting, ///< Coins rising from a till that is worth emptying.
    UpgradeReady, ///< Rising green arrows.
};

/// Makes a child of `parent` that shows the effect.
Engine::ParticleEffect& AddParticles(Engine::Object& parent, std::string name, Particles kind,
                                     Engine::Vec3 localPosition = {});

/// Lets an effect and the layers that play along with it pass behind the figures (`Drawable::liesUnderFigures`): what
/// bursts or rises beside the avatar, such as the coins that a visitor pays by her or the dust of the mound she digs,
/// is never drawn over her.
Engine::ParticleEffect& LieUnderFigures(Engine::ParticleEffect& effect);

/// Meshes for `Particles::Payment`, 1 across.
Engine::MeshPtr CoinParticleMesh();
Engine::MeshPtr DiamondParticleMesh();

} // namespace Content
