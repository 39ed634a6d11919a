#pragma once

#include "engine/async/Task.h"

#include <string>
#include <string_view>

namespace TWGame {

/// Reads data that was enciphered under a key derived from its file name. Anyone who knows the name has the key, so
/// this hides data from a glance and no more. Bytes and UTF-8 text are both held in strings.
class DecryptorUtils {
public:
    /// Throws when the data was not enciphered for that name.
    static std::string Decryptor(std::string_view fileName, std::string_view cryptedDataBytes);
    /// The same work on another thread.
    static Engine::Task<std::string> DecryptorAsync(std::string fileName, std::string cryptedDataBytes);

    /// AES with a key of 32 bytes, in ECB mode with PKCS7 padding.
    static std::string DecryptedAES256Data(std::string_view data, std::string_view key);
    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view input);
};

} // namespace TWGame
