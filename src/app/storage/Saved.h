#pragma once

#include "app/storage/Record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// How the game reads and writes its saved values. A missing or empty value gives the default. So does one that cannot
/// be read, which is logged and kept under its key plus ".damaged".
namespace TWGame::Saved {

int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0);
std::string Text(std::string_view key);
/// Stored as decimal text.
std::int64_t Int64(std::string_view key, std::int64_t fallback = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string value);
void SetInt64(std::string_view key, std::int64_t value);
void Remove(std::string_view key);

/// Hands the JSON under `key` to `read`, which throws if it does not like it. Tells whether it was read.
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
