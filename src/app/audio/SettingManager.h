#pragma once

#include "app/SingletonMono.h"

namespace TWGame {

/// The player's three saved switches, and the temporary silence of each that an ad raises while it plays.
class SettingManager : public ZOLT::Utility::SingletonMono<SettingManager> {
public:
    struct Keys {
        static constexpr char SOUND_EFFECT_KEY[] = "TW.StorageKeys.SettingManager.SOUND_EFFECT_KEY";
        static constexpr char MUSIC_KEY[] = "TW.StorageKeys.SettingManager.MUSIC_KEY";
        static constexpr char VIBRATION_KEY[] = "TW.StorageKeys.SettingManager.VIBRATION_KEY";
    };

    /// Switched on and not silenced.
    bool IsSoundEffectOpen() const;
    bool IsMusicOpen() const;
    bool IsVibrationOpen() const;

    void SwitchSoundEffect();
    void SwitchMusic();
    void SwitchVibration();

    void NeedTempChangeSoundEffectNeedSilence(bool needSilence);
    void NeedTempChangeBgmNeedSilence(bool needSilence);
    void NeedTempChangeVibrationNeedSilence(bool needSilence) { isTmpVibrationNeedSilence_ = needSilence; }
    /// All three.
    void SetAdSilence(bool needSilence);

    /// For views with audio sources of their own.
    Event<> onSoundEffectClose;
    Event<> onSoundEffectOpen;

private:
    void ApplySoundEffect();
    void ApplyMusic() const;

    bool isTmpSoundEffectNeedSilence_ = false;
    bool isTmpMusicNeedSilence_ = false;
    bool isTmpVibrationNeedSilence_ = false;
};

} // namespace TWGame
