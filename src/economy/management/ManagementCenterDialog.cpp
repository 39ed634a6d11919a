/*
 * Feeds the abilities to the scrolling list, three to a cell, and turns the avatar's touch control
 * off while the list is dragged.
 */
#include "economy/management/ManagementCenterDialog.h"

#include "app/GameCenter.h"
#include "economy/management/AbilityCellView.h"
#include "economy/management/ManagementCenterManager.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {

void ManagementCenterDialog::Awake() {
    LingeringDialog::Awake();
    scroller->SetDataSource(*this);
    scroller->draggingChanged.Add(
        [](bool dragging) { Park().characterManager->TryChangeTouchActiveStatus(!dragging); });
}

void ManagementCenterDialog::Show() {
    ShowWithScale([this] { Refresh(); });
}

int ManagementCenterDialog::GetNumberOfCells(ListView& /*list*/) {
    const std::size_t abilities = Park().managementCenterManager->GetCurrentManagementModels().size();
    // Rounds up, so that a last, partly filled cell counts: 7 abilities give (7 + 2) / 3 = 3
    // cells.
    return static_cast<int>((abilities + AbilityCellView::kRows - 1) / AbilityCellView::kRows);
}

Object& ManagementCenterDialog::GetCellView(ListView& list, int dataIndex) {
    const auto models = Park().managementCenterManager->GetCurrentManagementModels();
    auto& cell = list.TakeCell<AbilityCellView>(kCellTemplate);
    // Cell 2 starts at model 6. The span runs to the end of the models, and the cell takes only as
    // many as it has rows.
    cell.SetData(std::span(models).subspan(dataIndex * AbilityCellView::kRows));
    return cell.GetObject();
}

} // namespace TWGame
