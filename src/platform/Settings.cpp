/*
 * Builds the settings from JSON in two stages: Override merges a file's members into the parsed
 * default document, and FromDocument turns the result into typed fields. Names and JSON types are
 * checked during the merge, addresses and integer ranges during the conversion, which the defaults
 * pass through as well. Failures travel as exceptions, and LoadSettings puts the file's path in
 * front of those that arise while the file is applied.
 */
#include "platform/Settings.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/TextValue.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

using Engine::Json;

// Far more than any deployment needs, and little enough to refuse a device that never ends at once.
constexpr std::size_t kMostSettingsBytes = std::size_t{1} << 20;

Json DefaultDocument() {
    return Json::parse(Engine::Assets().Text("Settings/Default"));
}

// The defaults double as the schema, so a misspelt name is an error rather than a setting that silently does nothing.
void Override(Json& document, const Json& overrides) {
    if (!overrides.is_object()) {
        throw std::runtime_error("expected a JSON object");
    }
    for (const auto& [name, value] : overrides.items()) {
        if (!document.contains(name)) {
            // Dumping the name as JSON quotes and escapes it, so a control character in it cannot
            // break up the message.
            throw std::runtime_error(fmt::format("there is no setting {}", Json(name).dump()));
        }
        Json& setting = document[name];
        // The library calls integers and fractions alike "number", so 1.5 passes here in place of
        // an integer; ReadInt32 has to judge the value itself.
        if (std::string_view(setting.type_name()) != value.type_name()) {
            throw std::runtime_error(fmt::format("\"{}\" must be a JSON {}", name, setting.type_name()));
        }
        if (setting.is_object()) {
            // Merging member by member lets a file name a single ad unit and keep the default for
            // the others.
            Override(setting, value);
        } else {
            setting = value;
        }
    }
}

std::string ReadAddress(const Json& document, const char* name) {
    std::string address = document.at(name);
    // Empty is allowed, since an empty base URL selects the in-process server.
    if (!address.empty() && !Engine::IsSecureUrl(address)) {
        throw std::runtime_error(fmt::format("\"{}\" must be an https address (http only for this machine)", name));
    }
    // Drops all trailing slashes: for "x//" the last other character is at 0, so erasing from 1
    // leaves "x". For an empty text npos + 1 wraps to 0, and nothing is left to erase.
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

std::int32_t ReadInt32(const Json& document, const char* name) {
    const auto value = Engine::AsInteger<std::int32_t>(document.at(name));
    if (!value) {
        throw std::runtime_error(fmt::format("\"{}\" must be a 32-bit integer", name));
    }
    return *value;
}

// Each member is read with at, which throws when it is absent, so a new setting must also be added
// to the default resource.
Settings FromDocument(const Json& document) {
    const Json& ads = document.at("ad_unit_ids");
    return {
        .baseUrl = ReadAddress(document, "base_url"),
        .webSite = ReadAddress(document, "web_site"),
        .feedbackAddress = document.at("feedback_address"),
        .analyticsAppKey = document.at("analytics_app_key"),
        .signatureConstant = ReadInt32(document, "signature_constant"),
        .adUnitIds = {.admobManualRewarded = ads.at("admob_manual_rewarded"),
                      .admobManualInterstitial = ads.at("admob_manual_interstitial"),
                      .admobPassiveInterstitial = ads.at("admob_passive_interstitial"),
                      .mopubManualRewarded = ads.at("mopub_manual_rewarded"),
                      .mopubPassiveInterstitial = ads.at("mopub_passive_interstitial")},
        .adIdSalt = document.at("ad_id_salt"),
    };
}

Json ParseFile(const std::filesystem::path& file) {
    // A pipe or a device would keep the launch waiting, or reading, for as long as it pleases.
    std::error_code unreachable;
    const std::filesystem::file_type type = std::filesystem::status(file, unreachable).type();
    // A missing file, or one whose status cannot be read, goes on to ReadFile below, so that it is
    // not reported as the wrong kind of file.
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::none) {
        throw std::runtime_error("it is not a regular file");
    }
    std::optional<std::string> text;
    try {
        text = Engine::ReadFile(file, kMostSettingsBytes);
    } catch (const std::length_error&) {
        throw std::runtime_error(fmt::format("it is larger than {} MiB", kMostSettingsBytes >> 20));
    }
    if (!text) {
        throw std::runtime_error("there is no such file");
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text around the fault, which may be a key.
        throw std::runtime_error(fmt::format("it is not JSON (see byte {})", error.byte));
    }
}

} // namespace

Settings DefaultSettings() {
    return FromDocument(DefaultDocument());
}

Settings LoadSettings(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
    // Only the file in the data folder is optional. One that the caller named is used even when it
    // does not exist, so that ParseFile reports it.
    const std::filesystem::path source = file.empty() ? dataFolder / "settings.json" : file;
    if (std::error_code unreachable; file.empty() && !std::filesystem::exists(source, unreachable)) {
        return DefaultSettings();
    }
    // Parsed outside the try, so that a fault in the built-in defaults is not blamed on the
    // player's file.
    Json document = DefaultDocument();
    try {
        Override(document, ParseFile(source));
        // Inside the try as well, because an override with the right JSON type can still be a bad
        // address or an integer out of range.
        return FromDocument(document);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the settings file {}: {}", source.string(), error.what()));
    }
}

} // namespace Platform
