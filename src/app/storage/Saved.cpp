#include "app/storage/Saved.h"

#include "app/Prelude.h"
#include "engine/storage/Prefs.h"

#include <charconv>
#include <optional>

namespace TWGame::Saved {
namespace {

/// Deeper than any save goes, and shallow enough for the stack.
constexpr int kMaxJsonDepth = 64;

void SetAside(std::string_view key, std::string_view reason) {
    Prefs& prefs = Service<Prefs>();
    const std::string keptKey = fmt::format("{}.damaged", key);
    prefs.Set(keptKey, prefs.All().find(key)->second);
    prefs.Remove(key);
    Log::Error("The saved value {} cannot be read ({}); it is kept as {}", key, reason, keptKey);
}

template <typename T>
std::optional<T> Stored(std::string_view key) {
    const Prefs::Values& all = Service<Prefs>().All();
    const auto found = all.find(key);
    if (found == all.end() || found->second == Prefs::Value(std::string()))
        return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    SetAside(key, "it is of the wrong type");
    return std::nullopt;
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth)
        throw RecordError("it is nested too deeply");
    return true;
}

} // namespace

int Int(std::string_view key, int fallback) {
    return Stored<int>(key).value_or(fallback);
}

float Float(std::string_view key, float fallback) {
    return Stored<float>(key).value_or(fallback);
}

std::string Text(std::string_view key) {
    return Stored<std::string>(key).value_or("");
}

std::int64_t Int64(std::string_view key, std::int64_t fallback) {
    const std::string text = Text(key);
    if (text.empty())
        return fallback;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    if (const auto parsed = std::from_chars(text.data(), end, value); parsed.ec == std::errc() && parsed.ptr == end)
        return value;
    SetAside(key, "it is not a 64-bit integer");
    return fallback;
}

void SetInt(std::string_view key, int value) {
    Service<Prefs>().SetInt(key, value);
}

void SetFloat(std::string_view key, float value) {
    Service<Prefs>().SetFloat(key, value);
}

void SetText(std::string_view key, std::string value) {
    Service<Prefs>().SetString(key, std::move(value));
}

void SetInt64(std::string_view key, std::int64_t value) {
    SetText(key, std::to_string(value));
}

void Remove(std::string_view key) {
    Service<Prefs>().Remove(key);
}

bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read) {
    const std::string text = Text(key);
    if (text.empty())
        return false;
    try {
        read(Json::parse(text, RefuseDeepNesting));
        return true;
    } catch (const std::exception& error) {
        SetAside(key, error.what());
        return false;
    }
}

} // namespace TWGame::Saved
