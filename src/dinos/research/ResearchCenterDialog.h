#pragma once

#include "app/ui/LingeringDialog.h"
#include "engine/ui/ListView.h"

#include <vector>

namespace TWGame {

class FossilDialog;
class WorkBenchPresenter;

/// The inside of the research centre: its workbenches, above a grid of the fossils that wait for one. It leaves the
/// park free to be touched, so the player closes it by walking away.
class ResearchCenterDialog : public LingeringDialog, private ListDataSource {
public:
    static constexpr char kRowTemplate[] = "FossilCell";
    static constexpr float CELL_HIGHT = 115;

    std::vector<Ref<WorkBenchPresenter>> workBenches;
    Ref<FossilDialog> fossilDialog;
    Ref<ListView> scroller;
    Ref<Object> emptyTip; ///< in place of the grid while no fossil waits

    void Show() override;
    void Dismiss() override;
    void RefreshInfo();

private:
    void Awake() override;
    void SetScrolling(bool isScrolling);

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& /*list*/, int /*dataIndex*/) override { return CELL_HIGHT; }
    Object& GetCellView(ListView& list, int dataIndex) override;

    bool isScrolling_ = false;
};

} // namespace TWGame
