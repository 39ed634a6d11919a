/*
 * Signs a message joined from four of the arguments, keyed by the fifth. The text is handed out as
 * a copy made by strdup, so that it outlives the local strings and can be released with free.
 */
#include "app_utils/AppUtils.h"

#include <array>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <string>
#include <string_view>

char* prtStr(std::uint32_t seed, const char* deviceId, std::int32_t length, std::int64_t serverTimeMs,
             std::int64_t constant) {
    const std::string key = std::to_string(constant);
    // A null device id counts as an empty one: seed 7, length 20 and time 1000 then give
    // "7::20:1000".
    const std::string message = std::to_string(seed) + ':' + (deviceId != nullptr ? deviceId : "") + ':' +
                                std::to_string(length) + ':' + std::to_string(serverTimeMs);

    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes, message.size(), digest.data(), nullptr) ==
        nullptr) {
        return nullptr;
    }

    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string signature = std::to_string(seed) + '.';
    for (const unsigned char byte : digest) {
        // The high half comes first: a byte of 167 is 10 and 7, written "a7".
        signature += kHexDigits[byte / 16];
        signature += kHexDigits[byte % 16];
    }
    return ::strdup(signature.c_str());
}
