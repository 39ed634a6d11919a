/*
 * Makes the voices of creatures and the noises of machines. Creature calls come from a few numbers
 * in a Throat, which Call turns into curves and Growl or Chirp renders as one call or two. The
 * machines are loops built from evenly spaced noise over a hum, and their spacing must divide the
 * loop evenly to hide the seam.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/SoundRecipe.h"
#include "engine/audio/synth/Synth.h"

namespace Content {

using namespace Instruments;
using Engine::Cry;
using Engine::Samples;
using Engine::Synth;

namespace {

// The recipes below fill this in by position and all fields are floats, so a change of order would
// still compile and quietly alter every voice.
struct Throat {
    float hertz;
    float mouthHertz;
    float seconds;
    float flutterHertz;
    float roughness;
};

/// A call that rises as the mouth opens, and sinks as it closes.
Cry Call(const Throat& throat) {
    const float end = throat.seconds;
    // For a throat of 110 Hz and 1.25 s, the pitch starts at 82.5, reaches 110 after 0.375 s and
    // sinks to about 73. The mouth is widest at 0.44 s and the level highest at 0.5 s, so pitch,
    // mouth and loudness peak one after another.
    return {.level = {{0, 0}, {end * 0.15f, 0.8f}, {end * 0.4f, 1}, {end, 0}},
            .hertz = {{0, throat.hertz * 0.75f}, {end * 0.3f, throat.hertz}, {end, throat.hertz * 0.667f}},
            .mouthHertz = {{0, throat.mouthHertz * 0.55f},
                           {end * 0.35f, throat.mouthHertz},
                           {end, throat.mouthHertz * 0.5f}},
            .flutterHertz = throat.flutterHertz,
            .roughness = throat.roughness};
}

Samples Growl(const Throat& throat) {
    // The extra 0.4 s gives the reverb time to fade after the call.
    return Synth(throat.seconds + 0.4f).Add(0, Call(throat)).Reverb(0.2f).Finish(0.6f);
}

/// Small creatures call twice, the second time higher.
Samples Chirp(const Throat& throat) {
    Throat second = throat;
    // A ratio of 4/3 is a fourth, which keeps the calls in key: 392 Hz, a G, becomes 523 Hz, a C.
    // That second call of GrowlTiny lasts 0.352 s instead of 0.22 s and starts right where the
    // first ends.
    second.hertz *= 4.0f / 3;
    second.seconds *= 1.6f;
    return Synth(throat.seconds + second.seconds + 0.4f)
        .Add(0, Call(throat), 0.8f)
        .Add(throat.seconds, Call(second))
        .Reverb(0.2f)
        .Finish(0.45f);
}

Samples VisitorPay() {
    return Synth(0.8f)
        .Add(0, Burst(0.06f, 2400), 2)
        .Phrase(kCoin, 0.03f, 0.07f, "E6 G6")
        .Phrase(kBell, 0.17f, 0.1f, "C7", 0.6f)
        .Finish(0.25f);
}

/// Lays overlapping swells of one note all round a loop, which adds up to a steady hum with some life in it.
void Hum(Synth& synth, float loopSeconds, float pitch, float gain) {
    // Attack and release are shares of the loop, so that one swell covers the other's fading. For
    // 2 s, notes of 1.8 s start at 0 and 1 s, rise for 0.5 s and take 1 s to fade. They run past
    // the end, so the synth must be a loop of this same length.
    const Engine::Instrument motor{.overtones = {{1, 1}, {2, 0.6f}, {3, 0.45f}, {4, 0.25f}, {6, 0.1f}},
                                   .attack = loopSeconds / 4,
                                   .release = loopSeconds / 2};
    synth.Note(motor, 0, pitch, loopSeconds * 0.9f, gain)
        .Note(motor, loopSeconds / 2, pitch + 0.1f, loopSeconds * 0.9f, gain);
}

Samples Helicopter() {
    // An even number, so that strong and weak chops still alternate across the seam. 24 chops make
    // 2.04 s, and each burst of 0.11 s overlaps the next chop.
    constexpr int kChops = 24;
    constexpr float kChopSeconds = 0.085f;
    Synth synth(kChops * kChopSeconds, Synth::Ending::Loop);
    for (int chop = 0; chop < kChops; ++chop) {
        const float at = static_cast<float>(chop) * kChopSeconds;
        synth.Add(at, Burst(0.11f, 420, 0.7f), chop % 2 == 0 ? 7 : 5).Glide(kDrum, at, {{0, 48}, {0.04f, 36}}, 0.5f);
    }
    Hum(synth, kChops * kChopSeconds, 55, 0.04f);
    return synth.Finish(0.4f);
}

Samples Drone() {
    constexpr float kSeconds = 2;
    Synth synth(kSeconds, Synth::Ending::Loop);
    Hum(synth, kSeconds, 55, 1);
    Hum(synth, kSeconds, 60, 0.7f);
    for (const float at : {0.0f, 0.5f, 1.0f, 1.5f}) {
        // Sweeps of 1 s start every 0.5 s, so two overlap at a time. The last one runs 0.5 s past
        // the end of the loop.
        synth.Add(at, Whoosh(1, 1500, 1700), 4);
    }
    return synth.Finish(0.25f);
}

} // namespace

std::vector<SoundRecipe> WorldSoundRecipes() {
    return {
        {"GrowlTiny", [] { return Chirp({392, 1500, 0.22f, 38, 0.25f}); }},
        {"GrowlSmall", [] { return Growl({262, 1100, 0.7f, 36, 0.4f}); }},
        {"GrowlMedium", [] { return Growl({165, 850, 0.95f, 31, 0.55f}); }},
        {"GrowlLarge", [] { return Growl({110, 680, 1.25f, 26, 0.7f}); }},
        {"GrowlHuge", [] { return Growl({73, 500, 1.7f, 20, 0.75f}); }},
        {"Screech", [] { return Chirp({659, 2100, 0.35f, 48, 0.35f}); }},
        {"VisitorPay", VisitorPay},
        {.key = "Helicopter", .make = Helicopter, .loops = true},
        {.key = "Drone", .make = Drone, .loops = true},
    };
}

} // namespace Content
