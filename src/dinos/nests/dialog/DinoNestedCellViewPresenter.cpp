/*
 * Feeds the nest dialog's list from two queries to the nest, laid end to end in dinoModels_.
 * unNestedDinoModelsCount_ marks where the candidates end and the residents start, and cell sizes
 * match the block heights so that rows and headers scroll in step. Initialize must come before
 * UpdateScroller, which rebuilds everything and then has the dialog fit its height. A click on a
 * cell's button settles the dinosaur and closes the dialog.
 */
#include "dinos/nests/dialog/DinoNestedCellViewPresenter.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/dialog/DinoInfoCellView.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "engine/ui/LayoutGroup.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace TWGame {

void DinoNestedCellViewPresenter::Awake() {
    scroller->SetDataSource(*this);
    // A drag on the list must not also steer the avatar off the doorstep.
    scroller->draggingChanged.Add(
        [](bool isDragging) { Park().characterManager->TryChangeTouchActiveStatus(!isDragging); });
}

void DinoNestedCellViewPresenter::Initialize(NestPresenter& nestPresenter) {
    nestPresenter_ = nestPresenter;
}

void DinoNestedCellViewPresenter::UpdateScroller() {
    dinoModels_.clear();
    unNestedDinoModelsCount_ = AddSection(nestPresenter_->UnNestedDinoModelsWithNestID(), *bgSedentaryOrganisms);
    AddSection(nestPresenter_->NestedDinoModelsWithNestID(), *bgSettledCreatures);
    theSettlersHere->GetObject().SetActive(dinoModels_.empty());
    scroller->ReloadData();
    if (auto* dialog = GetObject().Get<DinoNestedDialog>())
        dialog->UpdateHeight();
}

void DinoNestedCellViewPresenter::RefreshCells() {
    // Read before UpdateScroller reloads the list and put back after, so that a change of mood
    // does not move the rows under the player.
    const float scrolled = scroller->ScrollPosition();
    UpdateScroller();
    scroller->SetScrollPosition(scrolled);
}

int DinoNestedCellViewPresenter::AddSection(DinoModels dinos, Widget& block) {
    // Rare ones go first; partition does not promise to keep the order within either group.
    std::ranges::partition(dinos, [](const DinoModelPtr& dino) { return dino->metadata.rarity; });
    dinoModels_.insert(dinoModels_.end(), dinos.begin(), dinos.end());
    block.GetObject().SetActive(!dinos.empty());
    // Each row brings one spacing with it: at a spacing of 10, three dinosaurs make 3 * 138 + 51 =
    // 465.
    block.SetHeight((scroller->spacing + CELL_HIGHT) * static_cast<float>(dinos.size()) + HEADER_HIGHT);
    return static_cast<int>(dinos.size());
}

float DinoNestedCellViewPresenter::GetHeight() const {
    float height = 0;
    for (const Ref<Widget>& block : {bgSedentaryOrganisms, bgSettledCreatures, theSettlersHere}) {
        if (block->GetObject().IsActiveSelf())
            height += block->Height() + verticalLayoutGroup->Spacing();
    }
    return height;
}

float DinoNestedCellViewPresenter::HeightWithin(float most) {
    const float all = GetHeight();
    if (all <= most)
        return all;
    float rows = scroller->paddingTop + scroller->paddingBottom;
    float whole = 0;
    for (int index = 0; index < GetNumberOfCells(*scroller); ++index) {
        rows += GetCellViewSize(*scroller, index) + (index > 0 ? scroller->spacing : 0);
        // The first row is taken whatever its size. With a spacing of 10, no padding, a long list
        // of candidates and 400 to fill, the rows reach 179, 317 and 455, so 317 is the answer.
        if (rows > most && index > 0)
            break;
        whole = rows;
    }
    // Without cells the loop never runs, and the height of the blocks that show is returned.
    return whole > 0 ? whole : all;
}

// The first cell of a section leaves room for its header.
float DinoNestedCellViewPresenter::GetCellViewSize(ListView& /*list*/, int dataIndex) {
    if (dataIndex == 0)
        return HEADER_HIGHT + CELL_HIGHT;
    // Adds the gap between the two blocks, so that this row lands on the second one. Without
    // candidates the count is 0 and the test above has already answered.
    if (dataIndex == unNestedDinoModelsCount_)
        return verticalLayoutGroup->Spacing() + HEADER_HIGHT + CELL_HIGHT;
    return CELL_HIGHT;
}

Object& DinoNestedCellViewPresenter::GetCellView(ListView& list, int dataIndex) {
    const DinoModelPtr& dino = dinoModels_.at(static_cast<std::size_t>(dataIndex));
    // The listener holds dino and nestID by value, so it does not depend on dinoModels_, which the
    // next UpdateScroller clears.
    return list.TakeCell<DinoInfoCellView>(kCellTemplate)
        .SetModel(*dino)
        .SetSettleButtonListener([dino, nestID = nestPresenter_->nestID] { OnClickCell(dino, nestID); })
        .GetObject();
}

void DinoNestedCellViewPresenter::OnClickCell(const DinoModelPtr& dinoModel, const std::string& nestID) {
    Park().nestManager->SettleDinoToNest(dinoModel, nestID);
    Dialogs().GetDinoNestedDialog().DismissImmediately();
}

} // namespace TWGame
