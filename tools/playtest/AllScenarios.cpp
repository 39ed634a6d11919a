#include "playtest/Scenario.h"

namespace Playtest {

void PlayStroll(Player& player);

std::span<const Scenario> AllScenarios() {
    static constexpr Scenario kScenarios[] = {
        {"stroll", PlayStroll},
    };
    return kScenarios;
}

} // namespace Playtest
