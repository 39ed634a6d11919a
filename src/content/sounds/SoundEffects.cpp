/*
 * Builds the short effects of the interface and the game, one function for each, and lists them by
 * key. A function makes a Synth of fixed length, layers phrases, glides and noise at chosen start
 * times, adds reverb where wanted and finishes at one of three peak levels. The list holds the
 * functions themselves, so building it renders no sound. Many start times are worked out from the
 * steps of another layer, so changing a step means moving whatever was timed to it.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/SoundRecipe.h"
#include "engine/audio/synth/Synth.h"

namespace Content {

using namespace Instruments;
using Engine::Samples;
using Engine::Synth;

namespace {

// Peak levels: the more often a sound is heard, the quieter it is.
constexpr float kQuiet = 0.3f;
constexpr float kNormal = 0.45f;
constexpr float kFestive = 0.6f;

Samples Click() {
    return Synth(0.13f).Glide(kBubble, 0, {{0, 72}, {0.03f, 79}}).Note(kWoodBlock, 0, 84, 0.02f, 0.5f).Finish(kQuiet);
}

Samples ClickError() {
    return Synth(0.45f).Phrase(kUkulele, 0, 0.11f, "F3 D3 -").Phrase(kMarimba, 0, 0.11f, "F4 D4", 0.5f).Finish(kNormal);
}

// The falling notes come every 0.2 s, at 0, 0.2 and 0.4, and the slide takes the next place at
// 0.6. It holds its pitch for 0.15 s before it sags by three semitones.
Samples NoMoney() {
    return Synth(1.3f)
        .Phrase(kHorn, 0, 0.1f, "G4 . F4 . E4")
        .Glide(kHorn, 0.6f, {{0, 62}, {0.15f, 62}, {0.45f, 59}})
        .Reverb(0.15f)
        .Finish(kNormal);
}

Samples BubblePop() {
    return Synth(0.12f).Glide(kBubble, 0, {{0, 64}, {0.06f, 84}}).Finish(kQuiet);
}

Samples SingleCoin() {
    return Synth(0.35f).Phrase(kCoin, 0, 0.055f, "G6 C7 -").Finish(kQuiet);
}

Samples AddExp() {
    return Synth(0.4f).Phrase(kCoin, 0, 0.04f, "C6 E6 A6 -").Glide(kBubble, 0, {{0, 72}, {0.1f, 81}}).Finish(kQuiet);
}

Samples SpendMoney() {
    // Both phrases must fill the loop exactly, or the rhythm would stumble at the seam: 16 coin
    // steps of 0.07 s and 8 wood block steps of 0.14 s each make 1.12 s.
    constexpr float kStep = 0.07f;
    return Synth(16 * kStep, Synth::Ending::Loop)
        .Phrase(kCoin, 0, kStep, "E6 G6 C7 G6 A6 E6 G6 D7 E6 A6 C7 G6 D6 G6 A6 C7")
        .Phrase(kWoodBlock, 0, 2 * kStep, "C5 G5 E5 G5 C5 G5 D5 G5", 0.4f)
        .Finish(kQuiet);
}

Samples CommonUnlock() {
    return Synth(1)
        .Glide(kDrum, 0, {{0, 55}, {0.1f, 43}})
        .Phrase(kMarimba, 0.02f, 0.08f, "C5 E5 G5 C6 -")
        .Reverb(0.25f)
        .Finish(kNormal);
}

// The drum at 0.28 s meets the top note of the marimba, the fifth at 4 * 0.07. The bell answers at
// 0.35 s, just as the whoosh has died away.
Samples AdvancedUnlock() {
    return Synth(1.6f)
        .Add(0, Whoosh(0.35f, 150, 900), 4)
        .Glide(kDrum, 0.28f, {{0, 52}, {0.12f, 36}}, 1.3f)
        .Phrase(kMarimba, 0, 0.07f, "G4 C5 E5 G5 C6 -")
        .Phrase(kBell, 0.35f, 0.09f, "E6 G6 -", 0.45f)
        .Reverb(0.3f)
        .Finish(kFestive);
}

// Marimba and bell share a step and run in groups of three, through the chords F, G and C. The
// groups begin at 0, 0.255 and 0.51 s, and the clip's remaining second or so leaves room for the
// last notes and the reverb to fade.
Samples RareUnlock() {
    return Synth(1.9f)
        .Glide(kDrum, 0, {{0, 55}, {0.1f, 43}})
        .Phrase(kMarimba, 0, 0.085f, "F4 A4 C5 G4 B4 D5 C5 - -")
        .Phrase(kBell, 0, 0.085f, "A5 C6 F6 B5 D6 G6 E6 G6 C7 - -", 0.55f)
        .Reverb(0.35f)
        .Finish(kFestive);
}

// The second horn follows the rhythm of the first, one chord note lower. The bell run starts with
// their last note, on step 6 at 0.66 s, when the bass also returns to C.
Samples Upgrade() {
    constexpr float kStep = 0.11f;
    return Synth(2.3f)
        .Phrase(kHorn, 0, kStep, "G4 C5 E5 G5 - E5 G5 - - - -")
        .Phrase(kHorn, 0, kStep, "E4 G4 C5 E5 - C5 E5 - - - -", 0.6f)
        .Phrase(kBass, 0, kStep, ". . . C3 - G2 C3 - - - -")
        .Phrase(kBell, 6 * kStep, 0.07f, "C6 E6 G6 C7 - -", 0.5f)
        .Reverb(0.3f)
        .Finish(kFestive);
}

Samples MinigameSuccess() {
    constexpr float kStep = 0.1f;
    return Synth(1.8f)
        .Phrase(kFlute, 0, kStep, "E5 G5 A5 . G5 . C6 - - -")
        .Phrase(kMarimba, 0, kStep, "C5 E5 F5 . D5 . E5 - - -")
        .Phrase(kBass, 0, kStep, "C3 . F3 . G3 . C3 - - -", 0.7f)
        .Reverb(0.3f)
        .Finish(kFestive);
}

Samples ShowDino() {
    // The moment everything leads up to: the tenth note of the bell run starts at 9 * 0.05 = 0.45
    // s, together with the horn chord and the drum. Change the run's step or number of notes and
    // this has to follow.
    constexpr float kLanding = 0.45f;
    Synth synth(2.5f);
    synth.Add(0, Whoosh(0.6f, 400, 4000), 1.5f).Phrase(kBell, 0, 0.05f, "C5 D5 E5 G5 A5 C6 D6 E6 G6 C7 - - -", 0.45f);
    for (const float pitch : {48.0f, 60.0f, 67.0f, 72.0f, 76.0f}) {
        synth.Note(kHorn, kLanding, pitch, 0.9f, 0.4f);
    }
    return synth.Glide(kDrum, kLanding, {{0, 48}, {0.15f, 36}}, 1.2f).Reverb(0.4f).Finish(kFestive);
}

Samples CosplaySound() {
    return Synth(1.3f)
        .Add(0, Burst(0.35f, 900, 0.6f), 4)
        .Glide(kFlute, 0, {{0, 67}, {0.22f, 84}}, 0.7f)
        .Phrase(kBell, 0.2f, 0.05f, "C7 A6 G6 E6 G6 C7 -", 0.4f)
        .Reverb(0.3f)
        .Finish(kNormal);
}

// The sweep's direction tells opening from closing: the recipes below pass 700 to 2800 for one and
// the reverse for the other. Three short crackles, the last over at 0.17 s, lie within the sweep
// of 0.28 s.
Samples MapRustle(float fromHertz, float toHertz, const char* notes) {
    Synth synth(0.6f);
    synth.Add(0, Whoosh(0.28f, fromHertz, toHertz), 2);
    for (const float at : {0.03f, 0.09f, 0.13f}) {
        synth.Add(at, Burst(0.04f, 3200), 1.2f);
    }
    return synth.Phrase(kMarimba, 0.1f, 0.09f, notes, 0.6f).Finish(kNormal);
}

// The last two points have the same pitch, so the glide rises for 0.16 s and then stays level.
Samples Jump() {
    return Synth(0.35f).Glide(kUkulele, 0, {{0, 55}, {0.16f, 72}, {0.2f, 72}}).Finish(kQuiet);
}

Samples Dig() {
    return Synth(0.45f)
        .Add(0, Burst(0.12f, 2200), 3)
        .Glide(kDrum, 0.02f, {{0, 50}, {0.08f, 41}}, 0.7f)
        .Add(0.05f, Burst(0.2f, 600, 0.7f), 4)
        .Add(0.22f, Whoosh(0.2f, 1800, 900), 0.9f)
        .Finish(kNormal);
}

// The wood block strikes at 0, 0.18, 0.30 and 0.36 s. The shrinking gaps of 0.18, 0.12 and 0.06 s
// sound like a box that bounces and settles.
Samples BoxFall() {
    return Synth(0.7f)
        .Glide(kDrum, 0, {{0, 52}, {0.1f, 36}}, 1.5f)
        .Add(0, Burst(0.18f, 450), 4)
        .Phrase(kWoodBlock, 0, 0.06f, "G3 . . C4 . A3 D4", 0.8f)
        .Finish(kFestive);
}

// Four wooden ticks of 0.035 s take 0.14 s, and the bubble's rise from 0.05 s lasts 0.09 s, so
// both are over when the bell comes in at 0.14 s.
Samples BoxOpen() {
    return Synth(1.2f)
        .Phrase(kWoodBlock, 0, 0.035f, "C4 G4 D4 A4")
        .Add(0, Burst(0.25f, 1200, 0.7f), 2.5f)
        .Glide(kBubble, 0.05f, {{0, 60}, {0.09f, 79}})
        .Phrase(kBell, 0.14f, 0.06f, "G5 C6 E6 G6 -", 0.5f)
        .Reverb(0.25f)
        .Finish(kFestive);
}

Samples SmashEggAppear() {
    return Synth(1.8f)
        .Add(0, Whoosh(0.8f, 500, 3000), 0.8f)
        .Phrase(kBell, 0, 0.11f, "F5 A5 C6 E6 G6 B6 - -", 0.6f)
        .Phrase(kPad, 0, 0.6f, "F4", 0.5f)
        .Reverb(0.45f)
        .Finish(kNormal);
}

Samples SmashEgg() {
    Synth synth(0.35f);
    synth.Note(kWoodBlock, 0, 72, 0.04f).Glide(kDrum, 0, {{0, 60}, {0.05f, 48}}, 0.6f);
    for (const float at : {0.0f, 0.025f, 0.06f, 0.08f, 0.13f}) {
        // Later cracks are higher and softer: the first has 2600 Hz and gain 5, the one at 0.13 s
        // has 4160 Hz and gain 1.75. The gain would reach zero at 0.2 s, so times must stay below
        // that.
        synth.Add(at, Burst(0.03f, 2600 + at * 12000, 2), 5 - at * 25);
    }
    return synth.Finish(kFestive);
}

} // namespace

// A recipe's function takes no arguments, which is why the two map sounds are wrapped in lambdas
// that fix theirs.
std::vector<SoundRecipe> EffectRecipes() {
    return {
        {"SimpleClickSound1", Click},
        {"ClickError", ClickError},
        {"NoMoney", NoMoney},
        {"BubblePop", BubblePop},
        {"SingleCoin", SingleCoin},
        {"AddExp", AddExp},
        {.key = "SpendMoney", .make = SpendMoney, .loops = true},
        {"CommonUnlock", CommonUnlock},
        {"AdvancedUnlock", AdvancedUnlock},
        {"RareUnlock", RareUnlock},
        {"Upgrade", Upgrade},
        {"MinigameSuccess", MinigameSuccess},
        {"ShowDino", ShowDino},
        {"CosplaySound", CosplaySound},
        {"MapOpening", [] { return MapRustle(700, 2800, "G5 C6"); }},
        {"MapClosing", [] { return MapRustle(2800, 700, "G5 C5"); }},
        {"Jump", Jump},
        {"DigSound", Dig},
        {"BoxFall", BoxFall},
        {"BoxOpen", BoxOpen},
        {"SmashEggAppear", SmashEggAppear},
        {"SmashEgg", SmashEgg},
    };
}

} // namespace Content
