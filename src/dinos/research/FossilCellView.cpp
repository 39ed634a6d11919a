/*
 * Binds consecutive fossils of a list to the slots of a grid row, and lets a press on a slot hand
 * its fossil to the shared dialog.
 */
#include "dinos/research/FossilCellView.h"

#include "app/helpers/GameHelper.h"
#include "dinos/research/FossilDialog.h"
#include "dinos/research/FossilDisplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace TWGame {

void FossilRowCellView::SetData(const FossilModel& fossilModel, FossilDialog& fossilDialog) {
    fossilIcon->SetSprite(FossilIcon(fossilModel));
    // A slot can be bound again to another fossil, and a handler left from before would open the
    // earlier one as well.
    button->onClick.Clear();
    button->onClick.Add(fossilDialog, [fossilModel, &fossilDialog] {
        GameHelper::PlayClickSoundAndVibration();
        fossilDialog.SetModel(fossilModel).Show();
    });
}

void FossilCellView::SetData(std::span<const FossilModel> data, std::size_t startIndex, FossilDialog& fossilDialog) {
    std::size_t index = startIndex;
    for (const Ref<FossilRowCellView>& slot : fossiRowCellViews) {
        // With 6 fossils and startIndex 4, slots 0 and 1 show fossils 4 and 5, and the others are
        // hidden.
        slot->GetObject().SetActive(index < data.size());
        if (index < data.size())
            slot->SetData(data[index], fossilDialog);
        ++index;
    }
}

} // namespace TWGame
