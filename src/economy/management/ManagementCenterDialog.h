#pragma once

#include "app/ui/LingeringDialog.h"
#include "engine/ui/ListView.h"

namespace TWGame {

/// The list of abilities. The avatar can walk away from it, but not while the list is being dragged.
class ManagementCenterDialog : public LingeringDialog, public ListDataSource {
public:
    static constexpr char kCellTemplate[] = "AbilityCellView";
    static constexpr float CELL_HEIGHT = 346.3f;

    Ref<ListView> scroller;

    void Show() override;
    void Refresh() override { scroller->ReloadData(); }

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& /*list*/, int /*dataIndex*/) override { return CELL_HEIGHT; }
    Object& GetCellView(ListView& list, int dataIndex) override;

private:
    void Awake() override;
};

} // namespace TWGame
