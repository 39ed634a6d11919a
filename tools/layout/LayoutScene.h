#pragma once

#include "launch/LaunchOptions.h"

#include <filesystem>

namespace Layout {

/// Makes the game open on the whole island with every building of that project, ready to be edited.
Launch::LaunchOptions InLayoutScene(Launch::LaunchOptions options, const std::filesystem::path& projectFolder);

} // namespace Layout
