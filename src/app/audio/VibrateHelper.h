#pragma once

/// Short vibrations that honour the player's switch.
namespace TWGame::VibrateHelper {

void Vibrate();
void WeakVibrate();

/// Vibrates after `delayTime` seconds and then every `deltaSecond`, until stopped or started anew.
void StartContinuityVibration(double delayTime, double deltaSecond);
void StopContinuityVibration();

} // namespace TWGame::VibrateHelper
