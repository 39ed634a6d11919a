/*
 * Each output is open when its saved switch is on and its temporary silence is off. The silences
 * live only in memory, so lifting one brings back what the player had chosen. Changes to sound
 * effects and music are pushed out at once through the Apply methods, while vibration is simply
 * asked about before each pulse.
 */
#include "app/audio/SettingManager.h"

#include "app/audio/SEPlayer.h"
#include "app/audio/SoundPresenter.h"
#include "app/audio/VibrateHelper.h"
#include "app/storage/Saved.h"

namespace TWGame {
namespace {

bool IsOn(std::string_view key) {
    // A key that was never saved counts as on.
    return Saved::Int(key, 1) == 1;
}

void Toggle(std::string_view key) {
    Saved::SetInt(key, IsOn(key) ? 0 : 1);
}

} // namespace

bool SettingManager::IsSoundEffectOpen() const {
    return IsOn(Keys::SOUND_EFFECT_KEY) && !isTmpSoundEffectNeedSilence_;
}

bool SettingManager::IsMusicOpen() const {
    return IsOn(Keys::MUSIC_KEY) && !isTmpMusicNeedSilence_;
}

bool SettingManager::IsVibrationOpen() const {
    return IsOn(Keys::VIBRATION_KEY) && !isTmpVibrationNeedSilence_;
}

void SettingManager::SwitchSoundEffect() {
    // Lifts the silence first, or a switch turned on during it would stay without effect. This
    // already applies the old setting, so the listeners hear twice: with the switch on, first
    // open, then close.
    NeedTempChangeSoundEffectNeedSilence(false);
    Toggle(Keys::SOUND_EFFECT_KEY);
    ApplySoundEffect();
}

void SettingManager::SwitchMusic() {
    NeedTempChangeBgmNeedSilence(false);
    Toggle(Keys::MUSIC_KEY);
    ApplyMusic();
}

void SettingManager::SwitchVibration() {
    NeedTempChangeVibrationNeedSilence(false);
    Toggle(Keys::VIBRATION_KEY);
    // Read after the toggle, so the player feels a pulse on switching on and none on switching
    // off.
    if (IsVibrationOpen())
        VibrateHelper::Vibrate();
}

void SettingManager::NeedTempChangeSoundEffectNeedSilence(bool needSilence) {
    isTmpSoundEffectNeedSilence_ = needSilence;
    ApplySoundEffect();
}

void SettingManager::NeedTempChangeBgmNeedSilence(bool needSilence) {
    isTmpMusicNeedSilence_ = needSilence;
    ApplyMusic();
}

void SettingManager::SetAdSilence(bool needSilence) {
    NeedTempChangeBgmNeedSilence(needSilence);
    NeedTempChangeSoundEffectNeedSilence(needSilence);
    NeedTempChangeVibrationNeedSilence(needSilence);
}

void SettingManager::ApplySoundEffect() {
    const bool open = IsSoundEffectOpen();
    SEPlayer::Instance().SetMute(!open);
    (open ? onSoundEffectOpen : onSoundEffectClose)();
}

void SettingManager::ApplyMusic() const {
    if (IsMusicOpen())
        SoundPresenter::Instance().PlayBGM();
    else
        SoundPresenter::Instance().StopBGM();
}

} // namespace TWGame
