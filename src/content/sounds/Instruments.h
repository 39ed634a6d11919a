#pragma once

#include "engine/audio/synth/Instrument.h"
#include "engine/audio/synth/Synth.h"

/// The band that plays every sound of the park, so that effects and tunes belong together.
namespace Content::Instruments {

extern const Engine::Instrument kMarimba;
extern const Engine::Instrument kBell;
extern const Engine::Instrument kCoin;
extern const Engine::Instrument kUkulele;
extern const Engine::Instrument kFlute;
extern const Engine::Instrument kHorn;
extern const Engine::Instrument kAccordion;
extern const Engine::Instrument kPad;
extern const Engine::Instrument kBass;
extern const Engine::Instrument kDrum;
extern const Engine::Instrument kWoodBlock;
extern const Engine::Instrument kBubble;

/// Noise that starts at once and dies away: a shaker, a crack, a thud.
Engine::Hiss Burst(float seconds, float hertz, float sharpness = 1);
/// Noise that swells and sinks while it sweeps from one frequency to another.
Engine::Hiss Whoosh(float seconds, float fromHertz, float toHertz);

} // namespace Content::Instruments
