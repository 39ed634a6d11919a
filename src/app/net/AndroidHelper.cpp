/*
 * Passes questions to the Android bridge and the request signer. Three of the answers go through
 * one cached read that absorbs failures; push data and signatures are requested anew on each call,
 * and their errors reach the caller.
 */
#include "app/net/AndroidHelper.h"

#include "app/telemetry/ExceptionHelper.h"
#include "engine/core/Runtime.h"
#include "platform/AndroidBridge.h"
#include "platform/RequestSigner.h"
#include "platform/Services.h"

#include <functional>

namespace TWGame {
namespace {

using Platform::AndroidBridge;

struct Answers {
    std::string langStr;
    std::string ac;
    std::string cpuinfo;
};

// An empty cache means that there is no answer yet. With the default fallbacks an empty or failed
// read leaves it empty, so the next call asks again; a fallback with text in it fills the cache
// and ends the asking.
std::string CachedRead(std::string& cache, std::string (AndroidBridge::*read)(), const char* whenEmpty = "",
                       const char* whenFailed = "") {
    if (cache.empty()) {
        try {
            const std::string answer = std::invoke(read, *Platform::Current().android);
            cache = answer.empty() ? whenEmpty : answer;
        } catch (const std::exception& error) {
            cache = whenFailed;
            ZOLT::Global::ExceptionHelper::Handle(error);
        }
    }
    return cache;
}

} // namespace

std::string AndroidHelper::GetCPUInfo() {
    // Since "Null" and "Exception" are not empty, the first attempt is final, whatever its
    // outcome.
    return CachedRead(Engine::Service<Answers>().cpuinfo, &AndroidBridge::CpuInfo, "Null", "Exception");
}

std::string AndroidHelper::GetSystemLanguage() {
    return CachedRead(Engine::Service<Answers>().langStr, &AndroidBridge::PreferredLanguages);
}

std::string AndroidHelper::GetNetworkOperatorName() {
    return CachedRead(Engine::Service<Answers>().ac, &AndroidBridge::NetworkOperatorName);
}

std::string AndroidHelper::GetPushData() {
    // Not cached, so a later call can see different data.
    return Platform::Current().android->PushData();
}

std::string AndroidHelper::prtStr(std::uint32_t seed, const std::string& deviceId, std::int32_t length,
                                  std::int64_t serverTime, std::int64_t constant) {
    return Platform::Current().signer->Sign(seed, deviceId, length, serverTime, constant);
}

} // namespace TWGame
