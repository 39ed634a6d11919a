#pragma once

#include "launch/LaunchOptions.h"

namespace Sandbox {

inline constexpr char kTriggerName[] = "Pad";
inline constexpr char kFigureName[] = "Figure";

/// Makes a launch open the engine's test scene in place of the game: a strip of the island in the sea, a figure to
/// walk up its slope, and a crowd. Stepping on the pad at the top raises another tile, which the crowd then walks onto,
/// and opens a dialog. None of the game's managers run, and nothing is saved.
Launch::LaunchOptions InSandbox(Launch::LaunchOptions options);
/// The same for the paddock of free-roaming dinosaurs.
Launch::LaunchOptions InPaddock(Launch::LaunchOptions options);
/// The same for the yard of probes.
Launch::LaunchOptions InYard(Launch::LaunchOptions options);

} // namespace Sandbox
