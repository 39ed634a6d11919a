#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole content of a file, or nothing when there is no such file. Throws when it exists but cannot be read, and
/// `std::length_error` as soon as it has given more than `mostBytes`, which also stops a device that never ends.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

/// Gives a file new content so that a crash at any instant leaves either all of the old or all of the new.
/// Throws when it cannot, and the old content stays.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Adds to the end of a file, creating it if need be. Throws when it cannot.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

/// Files that the game writes may be read by its player alone: they hold the ids of the device.
constexpr unsigned kPrivateFileMode = 0600;

/// The path with a suffix added to its file name: "prefs.sqlite3" and "-wal" give "prefs.sqlite3-wal".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);

} // namespace Engine
