/*
 * Draws the size of a diamond tip at random between the two limits of a kind.
 */
#include "visitors/npc/NPCMetaData.h"

#include "app/Prelude.h"
#include "engine/core/Random.h"

#include <cmath>

namespace TWGame {

std::int64_t NPCMetaData::DrawDiamondTip() const {
    if (!IsSeniorTourist())
        return 0;
    const auto least = static_cast<float>(MinDiamond);
    const auto most = static_cast<float>(MaxDiamond);
    const float tenths = (most - least) * Service<Random>().Value() + least;
    // Limits of 20 and 50 with a draw of 0.4 give 32 tenths, which round to 3 diamonds.
    return Saturate<std::int64_t>(std::nearbyint(tenths / 10));
}

} // namespace TWGame
