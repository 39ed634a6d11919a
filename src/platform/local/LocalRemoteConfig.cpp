/*
 * Reads the remote configuration from a JSON file and serves its values as text, falling back on
 * the defaults. The typed getters go through GetString, so they follow the same order. The tasks
 * finish without waiting for anything.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TextValue.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

// Throws on text that is not a JSON object, before the caller has changed anything.
RemoteConfig::Values ParseValues(const std::string& text) {
    const auto document = Engine::Json::parse(text);
    if (!document.is_object()) {
        throw std::runtime_error("expected a JSON object");
    }
    RemoteConfig::Values values;
    for (const auto& [key, value] : document.items()) {
        values[key] = Engine::TextOf(value);
    }
    return values;
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

// The interval is disregarded: each fetch reads the file again.
Engine::Task<bool> LocalRemoteConfig::SetMinimumFetchInterval(std::uint64_t /*milliseconds*/) {
    co_return true;
}

Engine::Task<bool> LocalRemoteConfig::SetDefaults(Values defaults) {
    defaults_ = std::move(defaults);
    co_return true;
}

Engine::Task<bool> LocalRemoteConfig::FetchAndActivate() {
    try {
        // Having no file to read counts as success and leaves the active values alone.
        if (const auto text = Engine::ReadFile(file_)) {
            // Replaces the whole set, and only once the text has parsed. A key that has gone from
            // the file falls back to its default, while a malformed file leaves the earlier values
            // in force.
            active = ParseValues(*text);
        }
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("The remote configuration {} is ignored: {}", file_.string(), error.what());
        co_return false;
    }
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    // Active values come first. A key that is there with an empty text still hides its default.
    for (const Values* values : {&active, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

std::int64_t LocalRemoteConfig::GetInteger(const std::string& key) const {
    const std::string text = GetString(key);
    // A missing key and an empty value both give 0, without reaching the parser.
    return text.empty() ? 0 : Engine::ParseNumber<std::int64_t>(text);
}

bool LocalRemoteConfig::GetBoolean(const std::string& key) const {
    const std::string text = GetString(key);
    return !text.empty() && Engine::ParseBoolean(text);
}

} // namespace Platform
