/*
 * Draws one tile of the collection and answers taps on it. SetData stores the tile and sets every
 * part that depends on it, and the click handler reads the stored tile at the moment of the tap. A
 * cell can therefore be given new data without its button being wired again.
 */
#include "dinos/collection/DinoMapRowCellView.h"

#include "app/helpers/GameHelper.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/research/FossilDisplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TWGame {
namespace {

constexpr Color kSilhouette{0, 0, 0, 100 / 255.0f};

void Track(std::string_view label) {
    Tracker::Send("dialog", "backpack", label);
}

} // namespace

void DinoMapRowCellView::Awake() {
    // Whatever has no dinosaur is handled as a fossil, which relies on SetData switching empty
    // slots off.
    cellButton->onClick.Add([this] { tile_.dino ? OnClickDinoButton() : OnClickFossilButton(); });
}

void DinoMapRowCellView::SetData(CollectionTile tile) {
    tile_ = std::move(tile);
    GetObject().SetActive(tile_.count > 0);
    // A single one gets no badge; from two on it reads "X2", "X3" and so on.
    countText->GetObject().Ancestor(1).SetActive(tile_.count > 1);
    countText->SetText(fmt::format("X{}", tile_.count));
    rareMark->SetActive(tile_.dino && tile_.dino->unlocked && tile_.dino->metadata.rarity);
    if (tile_.dino)
        ShowDino(*tile_.dino);
    else if (tile_.fossil)
        ShowFossil(*tile_.fossil);
}

void DinoMapRowCellView::ShowDino(const DinoModel& dino) const {
    const Background whenOwned = dino.HaveNest() ? Settled : Homeless;
    // The enum value is the index, so the skins must be stored in the order of Background.
    bgImage->SetSkin(bgImages.at(dino.unlocked ? whenOwned : NotOwned));
    ShowWholeBody(*icon, dino.metadata);
    icon->color = dino.unlocked ? kWhite : kSilhouette;
    nameText->SetText(dino.unlocked ? DinoName(dino.metadata) : "???");
}

void DinoMapRowCellView::ShowFossil(const FossilMetaModel& fossil) const {
    bgImage->SetSkin(bgImages[Homeless]);
    icon->SetSprite(FossilIcon(fossil));
    // Set even though it is plain white, because the cell may have shown a silhouette before.
    icon->color = kWhite;
    nameText->SetText(FossilName(fossil));
}

void DinoMapRowCellView::OnClickDinoButton() const {
    if (!tile_.dino->unlocked) {
        Track("cick_unowned_dino");
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    Track(tile_.dino->HaveNest() ? "click_settled_dino" : "click_unsettle_dino");
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInfoDialog().SetDinoModel(tile_.dino).Show();
}

void DinoMapRowCellView::OnClickFossilButton() const {
    GameHelper::PlayClickSoundAndVibration();
    Dialogs().GetDinoInfoDialog().SetFossilModel(*tile_.fossil).Show();
    Track("click_fossil");
}

} // namespace TWGame
