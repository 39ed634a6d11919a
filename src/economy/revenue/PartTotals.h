#pragma once

#include "engine/core/Saturate.h"
#include "world/grounds/GroundTypes.h"

#include <cstdint>
#include <map>

namespace TWGame {

/// A sum for each part of the park, 0 until something is added to it.
class PartTotals {
public:
    std::int64_t operator[](GroundPartType part) const {
        const auto sum = sums_.find(part);
        return sum == sums_.end() ? 0 : sum->second;
    }

    void Add(GroundPartType part, std::int64_t amount) { sums_[part] = Engine::SaturatingAdd((*this)[part], amount); }

private:
    std::map<GroundPartType, std::int64_t> sums_;
};

} // namespace TWGame
