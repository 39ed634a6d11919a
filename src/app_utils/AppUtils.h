#pragma once

#include <cstdint>

/// The one function of the shared library "app_utils": the signature of a request to the game server.
///
/// It is the HMAC-SHA256 of "seed:deviceId:length:serverTimeMs" under the decimal digits of `constant`, written as the
/// seed, a full stop and 64 hexadecimal digits; the seed goes along because the server has no other way to learn it.
/// The caller releases the result with `free`. It is null when no signature could be made.
extern "C" __attribute__((visibility("default"))) char*
prtStr(std::uint32_t seed, const char* deviceId, std::int32_t length, std::int64_t serverTimeMs, std::int64_t constant);
