#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace Engine {

/// Moves every playing tween on once a frame, in the order in which they were made, and forgets the ended ones.
class TweenRunner {
public:
    TweenRunner();

    void Add(std::shared_ptr<Motion> motion);
    void KillAll(const Object& owner);
    int Count() const { return static_cast<int>(motions_.size()); }

private:
    void Step(float seconds);

    std::vector<std::shared_ptr<Motion>> motions_;
};

} // namespace Engine
