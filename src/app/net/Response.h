#pragma once

#include <cstdint>

namespace ZOLT::Netwrok {

/// The envelope of every reply of the game server. Its "message" and "err_code" are not interpreted.
template <typename T>
struct Response {
    static constexpr std::int32_t kSuccess = 1;
    static constexpr std::int32_t kClockOutOfSync = 8;

    std::int32_t status = 0;
    T data{};
};

} // namespace ZOLT::Netwrok
