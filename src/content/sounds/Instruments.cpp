/*
 * Defines the shared instruments as constants, along with two builders for shaped noise. Scores
 * keep plain pointers to these instruments, which stay valid because the objects live at namespace
 * scope until the program ends. Burst and Whoosh return only a description, curves of level and
 * frequency over time, which callers hand to a Synth with a start time and a gain.
 */
#include "content/sounds/Instruments.h"

namespace Content::Instruments {

using Engine::Instrument;

const Instrument kMarimba{.overtones = {{1, 1, 5}, {2, 0.06f, 9}, {4, 0.22f, 22}, {9.9f, 0.04f, 60}}, .release = 0.4f};
const Instrument kBell{.overtones = {{1, 1, 3.5f}, {2, 0.25f, 6}, {3, 0.07f, 9}, {5.4f, 0.05f, 20}}, .release = 0.7f};
const Instrument kCoin{
    .overtones = {{1, 1, 14}, {2, 0.25f, 20}, {2.76f, 0.18f, 35}}, .attack = 0.002f, .release = 0.2f};
const Instrument kUkulele{.overtones = {{1, 1, 5}, {2, 0.5f, 7}, {3, 0.25f, 11}, {4, 0.12f, 16}, {5, 0.06f, 24}}};
const Instrument kFlute{
    .overtones = {{1, 1, 0.4f}, {2, 0.2f, 0.6f}, {3, 0.07f, 2}}, .attack = 0.05f, .release = 0.12f, .vibrato = 0.13f};
const Instrument kHorn{.overtones = {{1, 1, 1}, {2, 0.65f, 1.4f}, {3, 0.38f, 2}, {4, 0.2f, 3}, {5, 0.1f, 4}},
                       .attack = 0.025f,
                       .release = 0.12f,
                       .vibrato = 0.1f};
// Two reeds a hair apart make the shimmer.
const Instrument kAccordion{.overtones = {{1, 1}, {1.004f, 0.4f}, {2, 0.45f}, {2.008f, 0.2f}, {3, 0.35f}, {5, 0.12f}},
                            .attack = 0.03f,
                            .release = 0.06f};
const Instrument kPad{.overtones = {{1, 1}, {1.003f, 0.4f}, {2, 0.15f}}, .attack = 0.5f, .release = 0.8f};
// Strong overtones, or a phone's loudspeaker would have no bass at all.
const Instrument kBass{.overtones = {{1, 1, 2}, {2, 0.5f, 3}, {3, 0.2f, 6}, {4, 0.08f, 10}}, .attack = 0.008f};
const Instrument kDrum{.overtones = {{1, 1, 16}, {1.6f, 0.3f, 30}}, .attack = 0.002f, .release = 0.2f};
const Instrument kWoodBlock{.overtones = {{1, 1, 55}, {2.4f, 0.3f, 90}}, .attack = 0.001f, .release = 0.06f};
const Instrument kBubble{.overtones = {{1, 1, 12}, {2, 0.1f, 20}}, .release = 0.04f};

// Loud almost at once, then a fast drop and a longer tail. Burst(0.08f, 6500, 1.5f) peaks after
// 0.0048 s, is down to 0.3 at 0.032 s and silent at 0.08 s, while its frequency falls from 6500 to
// 4550.
Engine::Hiss Burst(float seconds, float hertz, float sharpness) {
    return {.level = {{0, 0}, {seconds * 0.06f, 1}, {seconds * 0.4f, 0.3f}, {seconds, 0}},
            .hertz = {{0, hertz}, {seconds, hertz * 0.7f}},
            .sharpness = sharpness};
}

// The peak lies just past the middle, so a sweep of 0.6 s is loudest at 0.33 s.
Engine::Hiss Whoosh(float seconds, float fromHertz, float toHertz) {
    return {.level = {{0, 0}, {seconds * 0.55f, 1}, {seconds, 0}}, .hertz = {{0, fromHertz}, {seconds, toHertz}}};
}

} // namespace Content::Instruments
