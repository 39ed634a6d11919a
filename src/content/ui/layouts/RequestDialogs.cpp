/*
 * Builds the two request dialogs from one shared panel: a title, a picture, a text, a confirm
 * button and two ways to decline. Each builder adds its own component and passes it on as a
 * RequestDialog, with the prefix, tone and picture that set it apart.
 */
#include "content/ui/layouts/RequestDialogs.h"

#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "hud/push/PushDialog.h"
#include "hud/rating/ScoringDilaog.h"

namespace Content {

using namespace TWGame;

namespace {

/// The ids of its texts begin with `name`.
void BuildRequest(RequestDialog& dialog, const std::string& name, Tone tone, const Element& picture) {
    // With the name "push" the ids are "push_title", "push_text" and "push_confirm"; "not_now" is
    // shared by both dialogs.
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 24},
                Title(dialog.title, name + "_title", tone),
                picture,
                Label(name + "_text"),
                AcceptButton(dialog.confirmButton, (name + "_confirm").c_str()).Named("Confirm"),
                LinkButton(dialog.cancelButton, "not_now").Named("Cancel")),
            CloseButton(dialog.closeButton)));
}

void BuildScoringDialog(Object& root) {
    // An element is only a description, so this one can be placed five times below.
    const Element star = Icon("star", 84);
    BuildRequest(root.Add<ScoringDilaog>(), "scoring", Tone::Purple,
        Column(Showcase(Icon("dino", 200)), Row({.gap = 8}, star, star, star, star, star)));
}

void BuildPushDialog(Object& root) {
    BuildRequest(root.Add<PushDialog>(), "push", Tone::Teal, Showcase(Icon("chest", 200)));
}

} // namespace

void RegisterRequestDialogs(Assets& assets) {
    assets.AddTemplate("ScoringDilaog", BuildScoringDialog);
    assets.AddTemplate("PushDilaog", BuildPushDialog);
}

} // namespace Content
