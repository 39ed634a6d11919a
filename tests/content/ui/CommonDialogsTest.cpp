#include "content/ui/layouts/CommonDialogs.h"

#include "app/ui/BaseDialog.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Pointer.h"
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

} // namespace
