#pragma once

#include "engine/core/Saturate.h"

#include <cstdint>
#include <string>

namespace ZOLM::TWGame::Model {

/// The goods waiting in a building. The stages of one building share a store, through their function key.
struct ConsFunctionStoredModel {
    std::string ID; ///< the function key
    double coin = 0;
    double exp = 0;
    std::int64_t Diamond = 0; ///< left by senior visitors

    /// The whole coins and points.
    std::int64_t Coin() const { return Engine::Saturate<std::int64_t>(coin); }
    std::int64_t Exp() const { return Engine::Saturate<std::int64_t>(exp); }

    void Members(auto& member) {
        member("id", ID);
        member("coin", coin);
        member("exp", exp);
        member("diamond", Diamond);
        member("Coin", Coin());
        member("Exp", Exp());
    }
};

} // namespace ZOLM::TWGame::Model

namespace TWGame {
using ZOLM::TWGame::Model::ConsFunctionStoredModel;
}
