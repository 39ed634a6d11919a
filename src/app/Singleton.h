#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace ZOLT::Utility {

/// The base of a plain service of which a running game has one, made on first use.
template <typename T>
class Singleton : public Engine::Tracked {
public:
    static T& Instance() { return Engine::Service<T>(); }
};

} // namespace ZOLT::Utility
