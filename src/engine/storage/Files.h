#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole content of a file, or nothing when there is no such file. Throws when it exists but cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives a file new content so that a crash at any instant leaves either all of the old or all of the new.
/// Throws when it cannot, and the old content stays.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The path with a suffix added to its file name: "prefs.sqlite3" and "-wal" give "prefs.sqlite3-wal".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);

} // namespace Engine
