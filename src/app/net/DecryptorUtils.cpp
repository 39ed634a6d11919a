/*
 * Deciphers data in two layers that both depend on its file name. The name's MD5 digest, written
 * out as hexadecimal text, is the AES key; the deciphered bytes are then XORed with one byte
 * summed from the same name. The asynchronous form runs this on another thread and hands back its
 * result or its exception.
 */
#include "app/net/DecryptorUtils.h"

#include <array>
#include <chrono>
#include <fmt/format.h>
#include <future>
#include <memory>
#include <numeric>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <stdexcept>

namespace TWGame {
namespace {

constexpr size_t kKeyBytes = 32;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string DecryptorUtils::Decryptor(std::string_view fileName, std::string_view cryptedDataBytes) {
    std::string plain = DecryptedAES256Data(cryptedDataBytes, GetMD5Hash(fileName));
    // Only the low eight bits of the sum survive the cast below. The name "ab" gives 97 + 98 =
    // 195, so each byte is XORed with 0xC3.
    const int mask = std::accumulate(fileName.begin(), fileName.end(), 0);
    for (char& byte : plain) {
        byte = static_cast<char>(byte ^ mask);
    }
    return plain;
}

Engine::Task<std::string> DecryptorUtils::DecryptorAsync(std::string fileName, std::string cryptedDataBytes) {
    auto work = std::async(std::launch::async, &DecryptorUtils::Decryptor, fileName, cryptedDataBytes);
    // Polls without blocking the awaiting thread, so that get() below finds the work finished. It
    // rethrows whatever Decryptor threw.
    co_await Engine::Until([&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return work.get();
}

std::string DecryptorUtils::DecryptedAES256Data(std::string_view data, std::string_view key) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string plain(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* output = reinterpret_cast<unsigned char*>(plain.data());
    int bodyLength = 0;
    int tailLength = 0;
    // The key's length is checked first because OpenSSL reads 32 bytes from the pointer without
    // being told its size. The final call fails on wrong padding and on data, empty data included,
    // that does not end on a 16-byte block.
    if (key.size() != kKeyBytes || EVP_DecryptInit(cipher.get(), EVP_aes_256_ecb(), Bytes(key), nullptr) != 1 ||
        EVP_DecryptUpdate(cipher.get(), output, &bodyLength, Bytes(data), static_cast<int>(data.size())) != 1 ||
        EVP_DecryptFinal(cipher.get(), output + bodyLength, &tailLength) != 1) {
        throw std::runtime_error("the data cannot be deciphered with this key");
    }
    // Cuts off the spare room. For 20 plain bytes in 32 enciphered ones, the update writes 16 and
    // holds back the last block, and the final call writes 4.
    plain.resize(static_cast<size_t>(bodyLength) + static_cast<size_t>(tailLength));
    return plain;
}

std::string DecryptorUtils::GetMD5Hash(std::string_view input) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace TWGame
