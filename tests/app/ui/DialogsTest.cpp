#include "app/audio/SettingManager.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/TipDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hud/push/PushDialog.h"
#include "platform/Services.h"
#include "platform/local/LocalLinkOpener.h"
#include "support/GameTest.h"

using namespace TWGame;

namespace {

class DialogsTest : public GameTest {
protected:
    DialogsTest() { EnterPark(); }
};

bool IsDrawn(const Button& button) {
    bool drawn = false;
    for (const ScreenCanvas* canvas : Service<Pointer>().Canvases()) {
        WalkCanvas(Widget::Of(canvas->GetObject()), Mat4(1),
                   [&](Widget& widget, const Appearance&) { drawn |= &widget.GetObject() == &button.GetObject(); });
    }
    return drawn;
}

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

// A toast over another takes its place at once, without fading in anew. The first one's time closes it, but not
// before it has been up long enough to read: one shown just before that time ran out was gone at once. After closing,
// a toast fades in again and has its whole time.
TEST_F(DialogsTest, AToastOverAnotherGoesWithTheFirstOnesTimeOnceItIsRead) {
    WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    const auto shown = [&] { return toast.canvas->IsActive() ? toast.describeText->GetText() : std::string(); };
    const struct {
        double secondAfter;
        double closesAt; // from the first one's showing
    } cases[] = {{0.3, 2.5}, {1.9, 3.9}, {2.45, 4.45}};
    for (const auto& [secondAfter, closesAt] : cases) {
        SCOPED_TRACE(secondAfter);
        toast.SetDescribeText("first").Show();
        Run(secondAfter);
        const float seen = toast.canvasGroup->alpha;
        toast.SetDescribeText("second").Show();
        EXPECT_EQ(toast.canvasGroup->alpha, seen);
        Run(closesAt - secondAfter - 0.1);
        EXPECT_EQ(shown(), "second");
        Run(0.3);
        EXPECT_EQ(shown(), "");
        Run(3); // past the second one's time too
    }
    // Shown again just after closing, while the time of the one shown over the first has still to run out.
    toast.SetDescribeText("first").Show();
    Run(0.3);
    toast.SetDescribeText("second").Show();
    Run(2.3);
    ASSERT_EQ(shown(), "");
    toast.SetDescribeText("third").Show();
    Step(1);
    EXPECT_LT(toast.canvasGroup->alpha, 1);
    Run(2.4);
    EXPECT_EQ(shown(), "third");
    Run(0.3);
    EXPECT_EQ(shown(), "");
}

TEST_F(DialogsTest, TheSettingsSwitchesSurviveARestartAndShowTheirStatesWhenTheDialogOpens) {
    const auto shows = [](const SettingDialog::Switch& toggle, bool isOpen) {
        return toggle.button->image->GetSprite() == (isOpen ? toggle.openSprite : toggle.closeSprite);
    };
    SettingDialog& settings = Dialogs().GetSettingDialog();
    settings.Show();
    Run(0.3);
    Tap(*settings.music.button);
    Tap(*settings.vibration.button);
    EXPECT_EQ(log.Count("setting_dialog,label: mute_bgm"), 1);
    EXPECT_TRUE(shows(settings.music, false));
    settings.Dismiss();
    Run(0.3);
    SettingManager::Instance().SwitchMusic(); // from elsewhere, while the dialog is closed
    settings.Show();
    Run(0.3);
    EXPECT_TRUE(shows(settings.music, true));
    Tap(*settings.music.button);

    Relaunch();
    EXPECT_TRUE(SettingManager::Instance().IsSoundEffectOpen());
    EXPECT_FALSE(SettingManager::Instance().IsMusicOpen());
    EXPECT_FALSE(SettingManager::Instance().IsVibrationOpen());
    SettingDialog& again = Dialogs().GetSettingDialog();
    again.Show();
    Run(0.3);
    EXPECT_TRUE(shows(again.soundEffect, true));
    EXPECT_TRUE(shows(again.music, false));
    EXPECT_TRUE(shows(again.vibration, false));
}

TEST_F(DialogsTest, ALinkThatNothingHereCanOpenIsToldOfByAToast) {
    auto& links = dynamic_cast<Platform::LocalLinkOpener&>(*Platform::Current().links);
    SettingDialog& settings = Dialogs().GetSettingDialog();
    WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
    const struct {
        Ref<Button> button;
        bool refuses;
        std::string toast;
    } cases[] = {
        {settings.privacyPolicyButton, false, ""},
        {settings.privacyPolicyButton, true, I18N::Text("setting_no_browser")},
        {settings.termsButton, true, I18N::Text("setting_no_browser")},
        {settings.feedbackButton, true, I18N::Text("setting_no_mail")},
    };
    for (const auto& [button, refuses, text] : cases) {
        settings.Show();
        Run(0.3);
        links.refuses = refuses;
        toast.SetDescribeText("");
        Tap(*button);
        Run(0.1);
        EXPECT_EQ(toast.canvas->IsActive() ? toast.describeText->GetText() : "", text) << button->GetObject().Path();
        Run(3);
    }
}

TEST_F(DialogsTest, OnlyTheDialogOnTopShowsAClose) {
    SettingDialog& settings = Dialogs().GetSettingDialog();
    settings.Show();
    Run(0.3);
    PushDialog& push = Dialogs().GetPushDialog();
    push.Show();
    Run(0.3);
    EXPECT_TRUE(IsDrawn(*push.closeButton));
    EXPECT_FALSE(IsDrawn(*settings.closeButton));

    Tap(*push.closeButton);
    Run(0.5);
    EXPECT_TRUE(IsDrawn(*settings.closeButton));
}
