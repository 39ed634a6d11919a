/*
 * Shows the workbenches and a grid of waiting fossils, both bound anew from Research() by
 * RefreshInfo. The dialog is also the grid's data source, which gives the number of rows and fills
 * a row from consecutive fossils. When a cloning starts, the bench plays the arrival before
 * everything is rebound.
 */
#include "dinos/research/ResearchCenterDialog.h"

#include "app/GameCenter.h"
#include "dinos/research/FossilCellView.h"
#include "dinos/research/FossilDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/research/WorkBenchPresenter.h"
#include "visitors/avatar/CharacterManager.h"

#include <utility>

namespace TWGame {

void ResearchCenterDialog::Awake() {
    LingeringDialog::Awake();

    scroller->SetDataSource(*this);
    scroller->draggingChanged.Add(*this, [this](bool isDragging) { SetScrolling(isDragging); });
    Research().onCloningStarted.Add(*this, [this](std::size_t bench) {
        // A bench without a view here has no arrival to play, but the grid still has to lose the
        // fossil.
        if (bench < workBenches.size())
            workBenches[bench]->PlayArrival(Research().CurrentWorkbenchModels()[bench]);
        RefreshInfo();
    });
}

// A drag on the grid must not also steer the avatar out of the door.
void ResearchCenterDialog::SetScrolling(bool isScrolling) {
    // exchange stores the new state and returns the old one, so a repeated report of the same
    // state does not reach the character manager.
    if (std::exchange(isScrolling_, isScrolling) != isScrolling)
        Park().characterManager->TryChangeTouchActiveStatus(!isScrolling);
}

void ResearchCenterDialog::Show() {
    if (!IsShowing())
        fossilDialog->Dismiss();
    // Even when it is showing, as that calls off a lingering close. The benches are bound anew once it has popped up,
    // which restarts their countdowns.
    ShowWithScale([this] { RefreshInfo(); });
}

void ResearchCenterDialog::Dismiss() {
    DismissAfterLingering();
    fossilDialog->Dismiss();
}

void ResearchCenterDialog::RefreshInfo() {
    const auto benches = Research().CurrentWorkbenchModels();
    for (std::size_t i = 0; i < workBenches.size(); ++i) {
        workBenches[i]->GetObject().SetActive(i < benches.size());
        if (i < benches.size())
            workBenches[i]->SetModel(benches[i]);
    }
    emptyTip->SetActive(Research().CurrentNotClonedFossilModels().empty());
    scroller->ReloadData();
}

int ResearchCenterDialog::GetNumberOfCells(ListView& /*list*/) {
    const auto count = static_cast<int>(Research().CurrentNotClonedFossilModels().size());
    // Rounds up, so 5 fossils take (5 + 3) / 4 = 2 rows and none take 0.
    return (count + FossilCellView::kSlots - 1) / FossilCellView::kSlots;
}

Object& ResearchCenterDialog::GetCellView(ListView& list, int dataIndex) {
    // Row 1 starts at fossil 4 and is named "FossilCell4-7", even when fewer fossils are left to
    // fill it.
    const int first = dataIndex * FossilCellView::kSlots;
    auto& row = list.TakeCell<FossilCellView>(kRowTemplate);
    row.SetData(Research().CurrentNotClonedFossilModels(), first, *fossilDialog);
    return row.GetObject().SetName(fmt::format("FossilCell{}-{}", first, first + FossilCellView::kSlots - 1));
}

} // namespace TWGame
