#include "app/audio/SettingManager.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/TipDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace TWGame;

namespace {

class DialogsTest : public GameTest {
protected:
    DialogsTest() { EnterPark(); }
};

} // namespace

TEST_F(DialogsTest, ADoubleTapActsOnceAndATipIsGoneAfterwards) {
    int presses = 0;
    TipDialog& tip = Dialogs().GetTipDialog();
    tip.Initialize(false, "First", "OK", [] { FAIL(); }).Initialize(false, "Second", "OK", [&] { ++presses; }).Show();
    Run(0.3);
    Tap(*tip.confirmButton);
    Tap(*tip.confirmButton);
    Run(0.3);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Dialogs().Loaded<TipDialog>(), nullptr);
}

TEST_F(DialogsTest, ShowingDuringTheClosingFadeKeepsTheDialog) {
    TipDialog& tip = Dialogs().GetTipDialog();
    tip.Show();
    Run(0.3);
    tip.Dismiss();
    Step(3);
    tip.Show();
    Run(1);
    ASSERT_EQ(Dialogs().Loaded<TipDialog>(), &tip);
    EXPECT_TRUE(tip.canvas->IsActive());
}

TEST_F(DialogsTest, ASecondToastTakesOverTheFirstOnesTime) {
    WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    toast.SetDescribeText("first").Show();
    Run(2);
    toast.SetDescribeText("second").Show();
    EXPECT_EQ(toast.describeText->GetText(), "second");
    Run(0.7);
    EXPECT_FALSE(toast.canvas->IsActive());
}

TEST_F(DialogsTest, TheSettingsSwitchesSurviveARestart) {
    SettingDialog& settings = Dialogs().GetSettingDialog();
    settings.Show();
    Run(0.3);
    Tap(*settings.music.button);
    Tap(*settings.vibration.button);
    EXPECT_EQ(log.Count("setting_dialog,label: mute_bgm"), 1);

    Relaunch();
    EXPECT_TRUE(SettingManager::Instance().IsSoundEffectOpen());
    EXPECT_FALSE(SettingManager::Instance().IsMusicOpen());
    EXPECT_FALSE(SettingManager::Instance().IsVibrationOpen());
}
