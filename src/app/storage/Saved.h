#pragma once

#include "app/storage/Record.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

/// How the game reads and writes its saved values. Only a missing or empty value gives the default, as for a new game.
///
/// A value that cannot be read at all also gives the default. A value of which the game can use only a part (a number
/// beyond its bounds, an entry or a member it does not know) gives what can be used. Either way its text is kept aside
/// under its key plus ".damaged", or ".damaged-2", "-3" and so on when that is taken by another text, and the reason is
/// logged. No copy is ever overwritten.
namespace TWGame::Saved {

/// The range that a saved number must lie in. One beyond it is kept aside, and read as the nearest bound.
template <typename T>
struct Bounds {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();
};

int Int(std::string_view key, int fallback = 0, Bounds<int> bounds = {});
float Float(std::string_view key, float fallback = 0);
std::string Text(std::string_view key);
/// Stored as decimal text.
std::int64_t Int64(std::string_view key, std::int64_t fallback = 0, Bounds<std::int64_t> bounds = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string value);
void SetInt64(std::string_view key, std::int64_t value);
void Remove(std::string_view key);

/// For a reader that has had to drop, default or clamp part of the value under `key`: keeps its text aside as above,
/// and logs `reason`. The value stays in place, for the reader to write what it made of it. Nothing for a missing or
/// empty value.
void KeepAside(std::string_view key, std::string_view reason);

/// Hands the JSON under `key` to `read`, which throws if it does not like it. Tells whether it was read. When a record
/// has left out a member of it, which it does not know or which cannot be null, the value is kept aside.
bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read);

/// The record, list or table under `key`, or an empty one. `check` throws for a value that makes no sense.
template <typename T>
T Read(std::string_view key, const std::function<void(const T&)>& check = {}) {
    T value{};
    const bool wasRead = ReadJson(key, [&](const Json& json) {
        FromJson(json, value);
        if (check)
            check(value);
    });
    return wasRead ? std::move(value) : T{};
}

template <typename T>
void Write(std::string_view key, const T& value) {
    SetText(key, ToJson(value).dump());
}

} // namespace TWGame::Saved
