#pragma once

// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, so that the game is saved first.
namespace Launch::StopSignals {

/// From now on, for the rest of the process.
void Watch();
bool Arrived();

} // namespace Launch::StopSignals
