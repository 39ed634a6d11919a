/*
 * Holds the looping tunes as Scores and wraps each in a recipe that performs it when the clip is
 * made. Every tune has four verses of eight bars, put together from a shared theme and an ending
 * that either leaves the phrase open or closes it. A melody must have as many bars as its verse
 * has chords: the chords alone decide when the next verse starts, so a longer melody would run
 * into it.
 */
#include <string>

#include "content/sounds/Instruments.h"
#include "content/sounds/Score.h"
#include "content/sounds/SoundRecipe.h"

namespace Content {

using namespace Instruments;

namespace {

/// Low enough for every effect to stand clear of the music.
constexpr float kMusicPeak = 0.26f;

/// The park's own tune: an unhurried island stroll in four verses, the third of them a bridge.
Score IslandStroll() {
    // Six bars that end in a separator, so that a two-bar ending can be appended to make the eight
    // bars of a verse.
    const std::string theme =
        "E5 G5 - E5 C5 - D5 E5 | D5 - - B4 G4 - . . | C5 E5 - C5 A4 - B4 C5 | A4 - - C5 F5 - . . | "
        "E5 G5 - E5 C6 - B5 G5 | A5 - - G5 F5 - E5 F5 | ";
    const std::string question = "D5 F5 - A5 G5 - F5 E5 | D5 - - - - - . .";
    const std::string answer = "G5 - F5 E5 D5 - B4 - | C5 - - - - - . .";
    const std::string bridge = "A5 - - - G5 - F5 - | G5 - - D5 D5 - . F5 | G5 - - - E5 - B4 - | C5 - - E5 A5 - - - | "
                               "F5 - - - E5 - D5 - | B4 - - D5 G5 - - - | A5 - C6 - A5 - F5 - | G5 - - - D5 - . .";
    // Backings only view their patterns, which is fine for literals like these. A pattern put
    // together at run time would be gone before the score is performed.
    const Score::Backing ripple{&kMarimba, "1 5 8 5 3 5 8 5", "G3", 0.17f};
    // Sounds only on the last two eighths of a bar, where the theme rests at the end of its second
    // and fourth bars.
    const Score::Backing chimes{&kBell, ". . . . . . 5 8", "C5", 0.1f};
    // 32 bars of 8 eighths at 30 / 104 s each make a loop of about 74 s. The swing delays every
    // second eighth by 0.08 of that, some 23 ms.
    return {.beatsPerMinute = 104,
            .swing = 0.08f,
            .band = {{&kBass, "1 - - 5 - . 1 .", "F2", 0.5f},
                     {&kUkulele, ". . x - . x x -", "G3", 0.13f},
                     {&kPad, "x - - - - - - -", "E3", 0.05f}},
            .percussion = {"s s S s s s S s"},
            .verses = {{"C G Am F C F Dm G", theme + question, &kMarimba, 0.7f},
                       {"C G Am F C F G C", theme + answer, &kFlute, 0.33f, {chimes}},
                       {"F G Em Am Dm G F G", bridge, &kFlute, 0.33f, {ripple}},
                       {"C G Am F C F G C", theme + answer, &kBell, 0.48f, {ripple}}}};
}

/// While the costume is on: a bouncing parade.
Score CostumeParade() {
    const std::string theme =
        "G4 C5 E5 G5 . G5 E5 - | A5 G5 E5 C5 E5 - . . | F5 A5 C6 A5 . F5 A5 - | G5 - E5 C5 G5 - . . | "
        "F5 F5 E5 D5 A5 - F5 - | D5 D5 E5 F5 G5 - B4 - | ";
    const std::string question = "C5 E5 G5 E5 C5 - E5 - | D5 - G5 - G4 - . .";
    const std::string answer = "F5 E5 D5 B4 G4 - B4 - | C5 - E5 - C5 - . .";
    const std::string bridge =
        "A4 . C5 . E5 - D5 C5 | E5 . A5 . E5 - . . | G4 . B4 . E5 - D5 B4 | E5 . G5 . E5 - . . | "
        "F5 - A5 - C6 - A5 F5 | E5 - G5 - C6 - G5 E5 | D5 E5 F5 G5 A5 - F5 - | G5 . G5 . G5 F5 D5 B4";
    const Score::Backing twinkle{&kBell, ". . 8 . . . 5 .", "C5", 0.1f};
    // Both percussion lines play in the same bar, one over the other. The swing is about three
    // times that of the stroll, 0.25 of an eighth or 55 ms, which gives the bounce.
    return {.beatsPerMinute = 136,
            .swing = 0.25f,
            .band = {{&kBass, "1 - . . 5 - . .", "F2", 0.55f}, {&kUkulele, ". . x . . . x x", "A3", 0.18f}},
            .percussion = {"d . w . d . w w", "s s S s s s S s"},
            .verses = {{"C C F C Dm G C G", theme + question, &kHorn, 0.3f},
                       {"C C F C Dm G G C", theme + answer, &kMarimba, 0.7f, {twinkle}},
                       {"Am Am Em Em F C Dm G", bridge, &kFlute, 0.36f},
                       {"C C F C Dm G G C", theme + answer, &kHorn, 0.3f, {twinkle}}}};
}

/// The pirate ship's swaying shanty, in the minor that shares the park's notes.
Score Shanty() {
    // Four bars of six eighths, so the endings here have four bars as well. Patterns for the band
    // and percussion need six words too, or they would spill into the next bar.
    const std::string theme = "A4 - C5 E5 - E5 | E5 D5 C5 A4 - - | G4 - B4 D5 - D5 | D5 C5 B4 G4 - - | ";
    const std::string question = "A4 - C5 E5 - G5 | A5 - F5 C5 - F5 | E5 - G5 E5 - B4 | E5 - - - - .";
    const std::string answer = "F5 - A5 F5 - D5 | E5 - C5 A4 - C5 | B4 - E5 G4 - B4 | A4 - - - - .";
    // An eighth lasts 30 / 150 = 0.2 s and a bar 1.2 s, so the 32 bars loop after 38.4 s.
    return {.beatsPerMinute = 150,
            .eighthsPerBar = 6,
            .band = {{&kBass, "1 - . 5 - .", "E2", 0.6f}, {&kUkulele, ". x x . x x", "G3", 0.15f}},
            .percussion = {"d . s S . s"},
            .verses = {{"Am Am G G Am F Em Em", theme + question, &kAccordion, 0.26f},
                       {"Am Am G G Dm Am Em Am", theme + answer, &kAccordion, 0.26f},
                       {"Am Am G G Am F Em Em", theme + question, &kFlute, 0.36f},
                       {"Am Am G G Dm Am Em Am", theme + answer, &kAccordion, 0.26f}}};
}

// The score is composed afresh whenever the clip is made. As a temporary it lasts until Perform
// returns, which is long enough for the performance that refers to it.
SoundRecipe Tune(std::string key, Score (*compose)()) {
    return {.key = std::move(key), .make = [compose] { return Perform(compose(), kMusicPeak); }, .loops = true};
}

} // namespace

std::vector<SoundRecipe> TuneRecipes() {
    return {Tune("Ambient1", IslandStroll), Tune("CosplayAmbient", CostumeParade), Tune("PirateShip", Shanty)};
}

} // namespace Content
