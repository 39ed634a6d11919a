#pragma once

#include "engine/core/Math.h"
#include "engine/render/Quality.h"

#include <chrono>
#include <vector>

namespace Engine {

/// Trades sharpness for speed when the processor does the drawing: it steps down while most frames are too slow, and
/// back up when there is plenty of time to spare. A step up that had to be undone is tried less and less often.
class QualityGovernor {
public:
    using Seconds = std::chrono::duration<float>;

    Quality Choose(glm::ivec2 screenSize) const;
    /// How long a frame took to draw.
    void Record(Seconds time);

private:
    int level_ = 0;
    std::vector<Seconds> times_;
    int easySpells_ = 0;
    int easySpellsToStepUp_ = 1;
};

} // namespace Engine
