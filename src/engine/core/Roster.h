#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

/// Those of a kind that are on hand now, as the components of a kind that are switched on: each joins as it comes and
/// leaves as it goes, and one destroyed meanwhile is gone from the roster when it is next read.
template <typename T>
class Roster {
public:
    /// Once, however often it joins.
    void Join(T& each) {
        Leave(each);
        members_.emplace_back(each);
    }

    void Leave(const T& each) {
        std::erase_if(members_, [&each](const Ref<T>& member) { return !member || member.Get() == &each; });
    }

    /// In the order they joined.
    std::span<const Ref<T>> Members() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        return members_;
    }

private:
    std::vector<Ref<T>> members_;
};

} // namespace Engine
