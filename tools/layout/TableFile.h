#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>

namespace Layout {

/// One of the tables in a project's Assets/Resources/Data.
class TableFile {
public:
    TableFile(const std::filesystem::path& projectFolder, const std::string& name);

    /// Throws one line when the file is missing or is no JSON.
    Engine::Json Read() const;
    /// Replaces the file in one step, unless it says the same already. Gives the path of the dated copy that it leaves.
    std::filesystem::path Write(const Engine::Json& table) const;

private:
    std::filesystem::path file_;
    std::filesystem::path backupFolder_;
};

} // namespace Layout
