/*
 * Every typed read goes through Stored, which takes a missing key and an empty string alike as no
 * value. Text, Int64 and ReadJson build on each other, so 64-bit integers and JSON lie in the
 * store as strings. A value that cannot be used is copied and then removed, so the next read gives
 * the default quietly; one that is usable in part is copied but stays under its key.
 */
#include "app/storage/Saved.h"

#include "app/Prelude.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace TWGame::Saved {
namespace {

/// Deeper than any save goes, and shallow enough for the stack.
constexpr int kMaxJsonDepth = 64;

/// Named as the store's own damaged files are: ".damaged", then ".damaged-2" and so on.
std::string CopyName(std::string_view key, int number) {
    return number == 1 ? fmt::format("{}.damaged", key) : fmt::format("{}.damaged-{}", key, number);
}

/// The copy that holds the value: one that already holds it, or else the first free name.
std::string CopyFor(std::string_view key, const Prefs::Value& value) {
    const Prefs::Values& all = Service<Prefs>().All();
    // Damage found again on a later read matches its earlier copy and adds no new one. If
    // "a.damaged" holds "x" and the value is "y", "a.damaged-2" is tried next.
    for (int number = 1;; ++number) {
        std::string name = CopyName(key, number);
        const auto found = all.find(name);
        if (found == all.end() || found->second == value)
            return name;
    }
}

/// Gives the default from now on: the value is kept aside, and gone from its key.
void SetAside(std::string_view key, std::string_view reason) {
    // The copy must come first, since KeepAside looks the value up under its key.
    KeepAside(key, reason);
    Service<Prefs>().Remove(key);
}

template <typename T>
std::optional<T> Stored(std::string_view key) {
    const Prefs::Values& all = Service<Prefs>().All();
    const auto found = all.find(key);
    if (found == all.end() || found->second == Prefs::Value(std::string()))
        return std::nullopt;
    // Only the exact type matches: an int under a key that is read as float is not converted but
    // set aside.
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    SetAside(key, "it is of the wrong type");
    return std::nullopt;
}

template <typename T>
T WithinBounds(std::string_view key, T value, Bounds<T> bounds) {
    if (value >= bounds.least && value <= bounds.most)
        return value;
    // The value stays out of bounds in the store until a setter replaces it, so each read clamps
    // and logs again. With bounds 0 to 99, 120 gives 99.
    KeepAside(key, fmt::format("{} is beyond {} to {}", value, bounds.least, bounds.most));
    return std::clamp(value, bounds.least, bounds.most);
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    // Depth 64 passes and 65 throws. Returning false would only make the parser drop that element
    // and go on, whereas the throw lets ReadJson set the whole text aside.
    if (depth > kMaxJsonDepth)
        throw RecordError("it is nested too deeply");
    return true;
}

} // namespace

void KeepAside(std::string_view key, std::string_view reason) {
    Prefs& prefs = Service<Prefs>();
    const auto found = prefs.All().find(key);
    if (found == prefs.All().end() || found->second == Prefs::Value(std::string()))
        return;
    // Copied out, so that nothing depends on `found` staying valid once Set changes the store.
    const Prefs::Value value = found->second;
    const std::string copy = CopyFor(key, value);
    prefs.Set(copy, value);
    Log::Error("The saved value {} is damaged ({}); it is kept as {}", key, reason, copy);
}

int Int(std::string_view key, int fallback, Bounds<int> bounds) {
    const std::optional<int> value = Stored<int>(key);
    return value ? WithinBounds(key, *value, bounds) : fallback;
}

float Float(std::string_view key, float fallback) {
    return Stored<float>(key).value_or(fallback);
}

std::string Text(std::string_view key) {
    return Stored<std::string>(key).value_or("");
}

std::int64_t Int64(std::string_view key, std::int64_t fallback, Bounds<std::int64_t> bounds) {
    const std::string text = Text(key);
    if (text.empty())
        return fallback;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // Both tests are needed: "12x" parses without an error but stops at the x, while a number too
    // large for 64 bits sets ec.
    if (const auto parsed = std::from_chars(text.data(), end, value); parsed.ec == std::errc() && parsed.ptr == end)
        return WithinBounds(key, value, bounds);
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
        const RecordOmissions omissions;
        read(Json::parse(text, RefuseDeepNesting));
        if (!omissions.Members().empty())
            KeepAside(key, fmt::format("it has {} that cannot be read", fmt::join(omissions.Members(), ", ")));
        return true;
    } catch (const std::exception& error) {
        // Errors from the parse, from `read` and from its check all end here. `read` may have
        // filled its target halfway, so on false the caller must discard it, as Read does.
        SetAside(key, error.what());
        return false;
    }
}

} // namespace TWGame::Saved
