/*
 * Shows one waiting fossil and passes it to a free workbench on request. SetModel has to run
 * before Show, since the dialog works on its own copy of the fossil, and it returns the dialog so
 * that the two calls can be chained.
 */
#include "dinos/research/FossilDialog.h"

#include "app/helpers/GameHelper.h"
#include "dinos/research/FossilDisplay.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace TWGame {

void FossilDialog::Awake() {
    BaseDialog::Awake();
    closeButton->onClick.Clear();
    closeButton->onClick.Add([this] { Dismiss(); });
    button->onClick.Add([this] { PutOnBench(); });
}

FossilDialog& FossilDialog::SetModel(FossilModel fossilModel) {
    fossilModel_ = std::move(fossilModel);
    const FossilMetaModel* kind = Research().KindOf(fossilModel_);
    countdownText->SetText(kind ? CloningTimeText(kind->DurationMs()) : "");
    fossilIcon->SetSprite(FossilIcon(fossilModel_));
    return *this;
}

void FossilDialog::PutOnBench() {
    // A refusal has moved nothing, so the popup stays open and the player can try again.
    if (!Research().PutFossilIntoWorkbench(fossilModel_)) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    Dismiss();
}

} // namespace TWGame
