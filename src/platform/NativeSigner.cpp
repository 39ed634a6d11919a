/*
 * Signs requests by calling a C function out of a shared library. Sign loads the library on its
 * first call and keeps the function's address in sign_ for later ones, so constructing a signer
 * opens nothing and a missing library shows only as an exception from Sign.
 */
#include "platform/NativeSigner.h"

#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// A program at prefix/bin/game gives prefix.
std::filesystem::path InstallationFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace

NativeSigner::NativeSigner() : NativeSigner(InstallationFolder() / "lib" / "tarnwick" / "libapp_utils.so") {}

NativeSigner::NativeSigner(std::filesystem::path library) : path_(std::move(library)) {}

std::string NativeSigner::Sign(std::uint32_t seed, const std::string& deviceId, std::int32_t deviceIdLength,
                               std::int64_t serverTimeMs, std::int64_t constant) {
    if (sign_ == nullptr) {
        Load();
    }
    // The returned text is ours to release with free, after the copy; null gives an empty
    // signature.
    const std::unique_ptr<char, void (*)(void*)> signature(
        sign_(seed, deviceId.c_str(), deviceIdLength, serverTimeMs, constant), std::free);
    return signature ? signature.get() : "";
}

// The library stays loaded to the end of the process.
void NativeSigner::Load() {
    void* library = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = library != nullptr ? ::dlsym(library, "prtStr") : nullptr;
    if (function == nullptr) {
        throw std::runtime_error("cannot load prtStr from " + path_.string());
    }
    // Set only after both lookups succeeded, so a failed load is tried again at the next
    // signature.
    sign_ = reinterpret_cast<decltype(&prtStr)>(function);
}

} // namespace Platform
