#pragma once

#include "platform/Device.h"
#include "platform/Settings.h"

#include <filesystem>

namespace Platform {

/// Gives the running game what a player's game has: the saved state and the journals of a data folder, the facts of
/// this computer, its browser, and the game server that the settings name. Call it before the first scene, holding the
/// folder's `Engine::DataFolder`. Throws one line fit for the player when the saved state cannot be opened.
void InstallDesktopServices(const Settings& settings, const std::filesystem::path& dataFolder,
                            const GraphicsFacts& graphics = {});

} // namespace Platform
