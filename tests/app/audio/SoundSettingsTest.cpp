/*
 * Checks sound effects, silencing and shake detection in a running park, with a speaker that
 * counts what is played instead of sounding it.
 */
#include "app/audio/MobileShakeUtilities.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/SettingManager.h"
#include "engine/audio/NullSpeaker.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

using namespace TWGame;

namespace {

class SoundSettingsTest : public GameTest {
protected:
    SoundSettingsTest() {
        // The speaker is replaced during the launch, so the park's ambient loop starts on it too.
        // The runtime owns it, and the pointer is just for looking.
        EnterPark([this] { speaker = &Runtime::Current().Provide<Speaker>(std::make_unique<NullSpeaker>()); });
    }

    NullSpeaker* speaker = nullptr;
};

} // namespace

TEST_F(SoundSettingsTest, OneShotsKeepAGapUnlessForcedAndAMissingClipBlocksNothing) {
    SEPlayer& player = SEPlayer::Instance();
    // A clip that does not exist must not start the gap, or the click after it would be swallowed.
    player.PlayOneShot("NoSuchSound");
    player.PlayOneShot("SimpleClickSound", "1");
    player.PlayOneShot("ClickError");
    EXPECT_EQ(speaker->TimesPlayed("SimpleClickSound1"), 1);
    EXPECT_EQ(speaker->TimesPlayed("ClickError"), 0);
    player.PlayOneShot("ClickError", {}, 1, true);
    EXPECT_EQ(speaker->TimesPlayed("ClickError"), 1);
}

TEST_F(SoundSettingsTest, AfterASilenceOnlyWhatIsSwitchedOnComesBack) {
    SettingManager& settings = SettingManager::Instance();
    // Effects are switched off by the player here, so the end of the silence must bring back the
    // music but leave them mute.
    settings.SwitchSoundEffect();
    for (const bool silent : {true, false}) {
        settings.NeedTempChangeBgmNeedSilence(silent);
        settings.NeedTempChangeSoundEffectNeedSilence(silent);
        Step();
        EXPECT_EQ(speaker->LoopGain("Ambient1") == 0, silent);
        EXPECT_TRUE(SEPlayer::Instance().IsMute());
    }
}

TEST_F(SoundSettingsTest, AJoltIsAShakeAndATiltIsNot) {
    int shakes = 0;
    MobileShakeUtilities& detector = MobileShakeUtilities::Instance();
    detector.AddShakeListener(detector, [&] { ++shakes; });
    Step();
    Service<Input>().SetAcceleration({1, 0, 0});
    Step();
    EXPECT_EQ(shakes, 0);
    // A reading of 1 passes as a tilt, while the jump from 1 to 3 within a step counts as one
    // shake.
    Service<Input>().SetAcceleration({3, 0, 0});
    Step();
    EXPECT_EQ(shakes, 1);
}
