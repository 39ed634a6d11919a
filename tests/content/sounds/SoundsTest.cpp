/*
 * Renders the effect, world and tune recipes and measures their raw samples for loudness, peak and
 * clicks, then checks how notation text becomes timed notes. ExpectClean holds the limits the
 * recipes share, with separate edge rules for loops and one-shots; the tune test adds a minimum
 * length and a loudness check second by second. The measures need a buffer that is not empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "content/sounds/SoundRecipe.h"
#include "engine/audio/synth/Notation.h"

using namespace Content;
using namespace Engine;

namespace {

float Peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The deeper swing counts, whichever side of zero it is on: -0.8 and 0.5 give 0.8.
    return std::max(-lowest, highest);
}

float Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

void ExpectClean(const SoundRecipe& recipe, const Samples& samples) {
    SCOPED_TRACE(recipe.key);
    constexpr std::size_t kEdge = kSampleRate / 200;
    const std::span all(samples);
    EXPECT_GT(Loudness(all), 0.02f);
    EXPECT_LT(Peak(all), 0.7f);
    if (recipe.loops) {
        // Looping puts the first sample right after the last, so that jump may be no bigger than
        // the steps found near either end.
        const float usualStep = std::max(LargestStep(all.first(kEdge)), LargestStep(all.last(kEdge)));
        EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep);
    } else {
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(Peak(all.last(kEdge)), 0.001f);
    }
}

TEST(SoundsTest, EverySoundIsAudibleAndNeitherClipsNorClicks) {
    for (const auto& recipes : {EffectRecipes(), WorldSoundRecipes()}) {
        for (const SoundRecipe& recipe : recipes) {
            ExpectClean(recipe, recipe.make());
        }
    }
}

TEST(SoundsTest, TunesAreLongLoopsWithoutAGap) {
    for (const SoundRecipe& recipe : TuneRecipes()) {
        const Samples samples = recipe.make();
        ExpectClean(recipe, samples);
        EXPECT_GE(samples.size(), (recipe.key == "PirateShip" ? 30U : 45U) * kSampleRate) << recipe.key;
        // Whole seconds only: of 2.5 seconds, the last half goes unmeasured.
        for (std::size_t start = 0; start + kSampleRate <= samples.size(); start += kSampleRate) {
            EXPECT_GT(Loudness(std::span(samples).subspan(start, kSampleRate)), 0.015f) << recipe.key << " " << start;
        }
    }
}

TEST(SoundsTest, NotationHoldsRestsAndNamesPitches) {
    const auto notes = ReadNotation("A4 - . | F#5");
    // The dash lengthens A4 to 2, the dot takes step 2 in silence and the bar takes none, so F#5
    // falls on step 3.
    ASSERT_EQ(notes.size(), 2U);
    EXPECT_EQ(PitchOf(notes[0].word), 69);
    EXPECT_EQ(notes[0].length, 2);
    EXPECT_EQ(PitchOf(notes[1].word), 78);
    EXPECT_EQ(notes[1].step, 3);
    EXPECT_THROW(PitchOf("H4"), std::invalid_argument);
}

} // namespace
