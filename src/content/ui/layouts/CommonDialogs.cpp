#include "content/ui/layouts/CommonDialogs.h"

#include "app/ui/SettingDialog.h"
#include "app/ui/TipDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "content/facilities/CardPlacement.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace TWGame;

namespace {

void BuildTipDialog(Object& root) {
    auto& dialog = root.Add<TipDialog>();
    // It reports a start-up that failed, so it has to show over the splash screen.
    Dialog(dialog, {.sortOrder = SortOrder::kCover + 1},
        Panel(dialog.bgImageRect,
            Column({.gap = 28},
                Title(dialog.title, "tip_title"),
                Icon("network_error", 170).Bind(dialog.networkErrorIcon),
                Label(dialog.errorDescription),
                AcceptButton(dialog.confirmButton, dialog.confirmButtonText))));
}

void BuildWeakTipDialog(Object& root) {
    auto& dialog = root.Add<WeakTipDialog>();
    // The frame is set where the toast leaves the price tags and the buildings' cards in sight, over the park or over
    // a dialog, whose title and buttons the toast also keeps clear of by itself.
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kToast},
        Element("Frame")
            .At(Anchor::kCenter, {0, 300})
            .With(Stack({.padding = {40, 24}}, Label(dialog.describeText, TextStyle::Notice))
                    .Backed(Skins::Glass(40))
                    .MaxWidth(660)
                    .Bind(dialog.bgImageRect)));
    auto& frame = dialog.bgImageRect->Parent()->Add<ClearOfSights>();
    frame.content = dialog.bgImageRect;
    frame.besideDialogs = true;
}

Element SwitchTile(SettingDialog::Switch& field, const std::string& name) {
    field.openSprite = IconSprite(name + "_on");
    field.closeSprite = IconSprite(name + "_off");
    const Element face = Column({.gap = 8, .padding = {10, 22, 10, 22}},
        Icon(name + "_on", 104),
        TextSize(26, Label("setting_" + name, TextStyle::Value)));
    return Pressable(field.button, face.Named(name).Backed(Skins::Card())).Do([&field](Object& tile) {
        field.button->image = tile.Child("Icon").Require<ImageView>();
    });
}

void BuildSettingDialog(Object& root) {
    auto& dialog = root.Add<SettingDialog>();
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 26},
                Title(dialog.title, "setting_title", Tone::Teal),
                Well(Grid({.gap = 14},
                    SwitchTile(dialog.soundEffect, "sound"),
                    SwitchTile(dialog.music, "music"),
                    SwitchTile(dialog.vibration, "vibration"))),
                AcceptButton(dialog.feedbackButton, IconLabel("mail", Caption("setting_feedback"), 60)),
                Column({.gap = 0, .align = Align::Stretch},
                    Divider(),
                    // One over the other, each as wide as the dialog: the documents' names are long in some
                    // languages, and side by side they would shrink, each to its own size.
                    Column({.gap = 12, .align = Align::Stretch},
                        LinkButton(dialog.privacyPolicyButton, "setting_privacy"),
                        LinkButton(dialog.termsButton, "setting_terms")),
                    Label(dialog.versionText, TextStyle::Small))
                    .Stretch()),
            CloseButton(dialog.closeButton)));
}

} // namespace

void RegisterCommonDialogs(Assets& assets) {
    assets.AddTemplate("TipDialog", BuildTipDialog);
    assets.AddTemplate("WeakTipDialog", BuildWeakTipDialog);
    assets.AddTemplate("SettingDialog", BuildSettingDialog);
}

} // namespace Content
