/*
 * Single pulses check the player's setting here, while the repeating vibration is handed to
 * GameHelper, which holds its timer.
 */
#include "app/audio/VibrateHelper.h"

#include "app/audio/SettingManager.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"

namespace TWGame::VibrateHelper {
namespace {

constexpr int kVibrationMs = 20;

// The name only goes to the log; both kinds of pulse last equally long.
void VibrateAs(std::string_view name) {
    Log::Info("VibrateHelper {}()", name);
    if (SettingManager::Instance().IsVibrationOpen())
        BaseUtilities::Vibrate(kVibrationMs);
}

} // namespace

void Vibrate() {
    VibrateAs("Vibrate");
}

void WeakVibrate() {
    VibrateAs("WeakVibrate");
}

void StartContinuityVibration(double delayTime, double deltaSecond) {
    // The timer's ticks come back through WeakVibrate, so the setting is checked anew at each
    // pulse.
    GameHelper::Instance().StartContinuityVibration(delayTime, deltaSecond);
}

void StopContinuityVibration() {
    GameHelper::Instance().StopContinuityVibration();
}

} // namespace TWGame::VibrateHelper
