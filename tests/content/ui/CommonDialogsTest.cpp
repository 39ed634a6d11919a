#include "content/ui/layouts/CommonDialogs.h"

#include "app/ui/BaseDialog.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "content/ui/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "support/UiChecks.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

using CommonDialogsTest = UiTest;

TEST_F(CommonDialogsTest, EveryButtonCanBeReachedAndLongTextsFit) {
    Content::RegisterCommonDialogs(Service<Assets>());
    for (const char* key : {"SettingDialog", "TipDialog", "WeakTipDialog"}) {
        Object& root = Instantiate(key);
        root.Require<TWGame::BaseDialog>().BaseDialog::Show();
        Run(0.3);
        EXPECT_EQ(Service<Pointer>().PressableButtons().size(), root.GetAllInChildren<Button>().size()) << key;

        for (Text* text : root.GetAllInChildren<Text>())
            text->SetText(text->GetText() + " " + text->GetText());
        EXPECT_EQ(UnreadableTexts(root), std::vector<std::string>{}) << key;
        root.SetActive(false);
    }
}

// The links to the privacy policy and the terms of use were set in thin, small, blue type, unlike any other button:
// they are set as the feedback button's caption above them, white and outlined in their own button's tone.
TEST_F(CommonDialogsTest, TheSettingsLinksReadLikeItsOtherButton) {
    Content::RegisterCommonDialogs(Service<Assets>());
    auto& dialog = Instantiate("SettingDialog").Require<TWGame::SettingDialog>();
    dialog.BaseDialog::Show();
    Run(0.3);
    const auto caption = [](const Ref<Button>& button) -> const Text& {
        const std::vector<Text*> texts = button->GetObject().GetAllInChildren<Text>();
        EXPECT_EQ(texts.size(), 1u) << button->GetObject().Name();
        return *texts.front();
    };
    const TextFormat& button = caption(dialog.feedbackButton).Format();
    for (const Ref<Button>& link : {dialog.privacyPolicyButton, dialog.termsButton}) {
        const Text& text = caption(link);
        SCOPED_TRACE(text.GetText());
        EXPECT_EQ(text.color, caption(dialog.feedbackButton).color);
        EXPECT_EQ(text.Format().size, button.size);
        EXPECT_EQ(text.Format().weight, button.weight);
        EXPECT_EQ(text.Format().outlineWidth, button.outlineWidth);
        EXPECT_EQ(text.Format().drop, button.drop);
        EXPECT_EQ(text.Format().outline, Content::ShadesOf(Content::Tone::Sand).deep) << "its own button's tone";
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.min.x < both.max.x && both.min.y < both.max.y;
}

// Whether the toast was shown before the dialog opened, or over it; a toast shown again over the park stands where it
// usually does.
TEST_F(CommonDialogsTest, AToastOverADialogLeavesItsTitleAndButtonsFree) {
    Content::RegisterCommonDialogs(Service<Assets>());
    Object& layer = Object::Create("DialogLayer");
    auto& toast = Instantiate("WeakTipDialog", &layer).Require<TWGame::WeakTipDialog>();
    toast.SetDescribeText("This device has no mail program to send feedback, and no browser either").Show();
    Run(0.5);
    const Rect usual = Widget::Of(*toast.bgImageRect).ScreenRect();

    auto& settings = Instantiate("SettingDialog", &layer).Require<TWGame::BaseDialog>();
    const auto expectFree = [&](const char* when) {
        const Rect seen = Widget::Of(*toast.bgImageRect).ScreenRect();
        EXPECT_FALSE(Overlap(seen, Widget::Of(settings.title->GetObject()).ScreenRect())) << when;
        for (Button* button : settings.GetObject().GetAllInChildren<Button>())
            EXPECT_FALSE(Overlap(seen, Widget::Of(button->GetObject()).ScreenRect()))
                << when << ": " << button->GetObject().Name();
        EXPECT_GE(seen.min.y, 0) << when;
        EXPECT_EQ(seen.Size(), usual.Size()) << when;
    };
    settings.BaseDialog::Show();
    Run(0.5);
    ASSERT_TRUE(Overlap(usual, Widget::Of(settings.title->GetObject()).ScreenRect()));
    expectFree("opened under the toast");
    toast.Show();
    Run(0.5);
    expectFree("shown over the dialog");

    // It stays where it was read until it goes: it jumped back up to the middle as the dialog shut.
    const Rect beside = Widget::Of(*toast.bgImageRect).ScreenRect();
    settings.BaseDialog::Dismiss();
    Run(0.5);
    ASSERT_TRUE(toast.IsShowing());
    EXPECT_EQ(Widget::Of(*toast.bgImageRect).ScreenRect(), beside);
    toast.Show();
    Run(0.5);
    EXPECT_EQ(Widget::Of(*toast.bgImageRect).ScreenRect(), usual);
}

} // namespace
