#pragma once

#include "engine/storage/FileDescriptor.h"

#include <filesystem>
#include <string_view>

namespace Engine {

/// The folder that holds everything a player's game keeps between launches. While this object lives, no other running
/// copy can claim the same folder; the system lets go of the claim however the process ends.
class DataFolder {
public:
    /// Creates the folder if need be and claims it. Throws, with one line fit for the player, when it cannot be written
    /// or another running copy holds it.
    explicit DataFolder(const std::filesystem::path& path);

    /// The program's own folder under XDG_DATA_HOME, or under ~/.local/share.
    static std::filesystem::path DefaultPath(std::string_view programName);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    FileDescriptor lock_;
};

} // namespace Engine
