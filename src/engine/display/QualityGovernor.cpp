/*
 * Gathers frame times into spells of 40 and lets each spell's median move the level by at most one
 * step along a table that runs from sharpest to cheapest. The level then decides the quality of
 * the frames that follow.
 */
#include "engine/display/QualityGovernor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

struct Level {
    bool multisample;
    float mostPixels;
};

// Below a phone-sized picture it is the triangles that cost, and blurring the world any further would gain little.
constexpr float kAnySize = std::numeric_limits<float>::infinity();
constexpr std::array<Level, 4> kLevels{{{true, kAnySize}, {false, kAnySize}, {false, 1.0e6F}, {false, 540 * 960}}};

constexpr size_t kFramesInSpell = 40;
constexpr QualityGovernor::Seconds kTooSlow{0.0155F};
constexpr QualityGovernor::Seconds kEasy{0.009F};
constexpr int kLongestWait = 64; // spells

} // namespace

Quality QualityGovernor::Choose(glm::ivec2 screenSize) const {
    const Level& level = kLevels[level_];
    const float share = level.mostPixels / static_cast<float>(screenSize.x * screenSize.y);
    // The root turns a share of the pixels into a share of each side: at 1080 by 1920 the last
    // level allows a quarter of them, which gives 0.5.
    return {level.multisample, std::min(std::sqrt(share), 1.0F)};
}

void QualityGovernor::Record(Seconds time) {
    times_.push_back(time);
    if (times_.size() < kFramesInSpell)
        return;
    std::ranges::sort(times_);
    // A few stray slow frames do not shift the median.
    const Seconds median = times_[kFramesInSpell / 2];
    times_.clear();

    easySpells_ = median < kEasy ? easySpells_ + 1 : 0;
    if (median > kTooSlow && level_ + 1 < std::ssize(kLevels)) {
        ++level_;
        // The first step down asks for 2 easy spells before the next step up, then 4, and so on to
        // 64.
        easySpellsToStepUp_ = std::min(easySpellsToStepUp_ * 2, kLongestWait);
    } else if (easySpells_ >= easySpellsToStepUp_ && level_ > 0) {
        --level_;
        easySpells_ = 0;
    }
}

} // namespace Engine
