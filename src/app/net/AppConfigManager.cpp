/*
 * Holds one JSON configuration, loaded from storage on construction and replaced when a fetch
 * brings a new one. The typed getters all go through TryGetValue and turn its null into nothing or
 * a fallback. Values are reread on each call, so a getter's answer can change after a fetch.
 */
#include "app/net/AppConfigManager.h"

#include "app/Table.h"
#include "app/net/DeviceInfoUtils.h"
#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/storage/Saved.h"
#include "app/telemetry/ExceptionHelper.h"
#include "engine/core/TextValue.h"
#include "platform/Services.h"

#include <utility>

namespace ZOLT::Global {
namespace {

using Engine::Json;

constexpr int kBackgroundTimeoutSeconds = 15;
constexpr int kMaxRequests = 2;

Json StoredConfiguration() {
    return TWGame::ToJson(TWGame::Saved::Read<TWGame::Table<Json>>(AppConfigManager::Keys::APP_CONFIG_KEY));
}

} // namespace

AppConfigManager::AppConfigManager() : configs_(StoredConfiguration()) {}

void AppConfigManager::DidFinishLaunch() {
    DidFinishLaunchAsync(kBackgroundTimeoutSeconds);
}

Engine::Task<> AppConfigManager::DidFinishLaunchAsync(int timeout) {
    // Only an exception leads to the second request. With a timeout of 15, two requests that both
    // time out take about 30 seconds.
    for (int tries = 0; tries < kMaxRequests; ++tries) {
        try {
            auto request =
                NetworkHelper::GetRequest(URLHelper::APP_CONFIG, TWGame::DeviceInfoUtils::GetDeviceInfoDict());
            request.timeoutSeconds = timeout;
            const auto response = co_await NetworkHelper::Send(std::move(request));
            // A response without data becomes null, which Adopt ignores; it still counts as an
            // answer and is not retried.
            Adopt(NetworkHelper::DataInResponse(response).value_or(Json()));
            co_return;
        } catch (const std::exception& error) {
            ExceptionHelper::Handle(error);
        }
    }
}

void AppConfigManager::Adopt(const Json& fetched) {
    // Anything but a filled object keeps the previous configuration in memory and in storage. It
    // also ensures that lookups by key are not made on a fetched array or plain value.
    if (fetched.is_object() && !fetched.empty()) {
        configs_ = fetched;
        TWGame::Saved::Write(Keys::APP_CONFIG_KEY, configs_);
    }
}

bool AppConfigManager::ContainKey(const std::string& key) const {
    return configs_.contains(key);
}

Json AppConfigManager::TryGetValue(const std::string& key) const {
    return configs_.value(key, Json());
}

std::optional<std::string> AppConfigManager::TryGetStringValue(const std::string& key) const {
    const Json value = TryGetValue(key);
    // A key whose value is JSON null counts as absent here, although ContainKey reports it.
    // Numbers and booleans come back as their text.
    return value.is_null() ? std::nullopt : std::optional(Engine::TextOf(value));
}

std::optional<double> AppConfigManager::TryGetNumValue(const std::string& key) const {
    const auto text = TryGetStringValue(key);
    if (!text) {
        return std::nullopt;
    }
    // An absent key gives nothing without a report; only text that fails to parse passes through
    // the error handling.
    return ExceptionHelper::ValueOr<std::optional<double>>({}, [&text] { return Engine::ParseNumber<double>(*text); });
}

std::int32_t AppConfigManager::Jmo() const {
    // A value that is missing or does not fit 32 bits gives way to the constant in the settings.
    return Engine::AsInteger<std::int32_t>(TryGetValue("jmo")).value_or(Platform::Current().settings.signatureConstant);
}

bool AppConfigManager::SHMS() const {
    // Both a missing key and an unreadable value mean true, so the server has to send a readable
    // false to change it.
    return ExceptionHelper::ValueOr(
        true, [this] { return Engine::ParseBoolean(TryGetStringValue("shms").value_or("true")); });
}

} // namespace ZOLT::Global
