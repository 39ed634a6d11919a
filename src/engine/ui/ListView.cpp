/*
 * Works out the top and bottom of every row on a reload, and on each late update turns the scroll
 * position into the range of rows in view. Cells come from a pool that the source draws on through
 * TakeCell, and go back to it when their row leaves the view. Counts and heights are asked for
 * only on a reload, so changed data needs another one.
 */
#include "engine/ui/ListView.h"

#include "engine/assets/Assets.h"

#include <algorithm>

namespace Engine {

void ListView::ReloadData() {
    // Cells must go back to the pool before the map that names them is cleared.
    for (const auto& [index, object] : shown_)
        Recycle(*object);
    shown_.clear();
    rows_.clear();

    float top = paddingTop;
    const int count = source_ ? source_->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        rows_.push_back({top, top + source_->GetCellViewSize(*this, index)});
        top = rows_.back().bottom + spacing;
    }
    Content().SetHeight(rows_.empty() ? 0 : rows_.back().bottom + paddingBottom);
    SetScrollPosition(0);
    // Before the list runs, the rows wait for the first late update.
    if (IsRunning())
        ShowRowsInView();
}

Object& ListView::TakeCell(const std::string& templateKey) {
    auto cell = std::ranges::find_if(cells_, [&](const Cell& c) { return !c.taken && c.templateKey == templateKey; });
    if (cell == cells_.end())
        cell = cells_.insert(cell, {Instantiate(templateKey, &Content().GetObject()), templateKey});
    cell->taken = true;
    return cell->object->SetActive(true);
}

void ListView::LateUpdate() {
    ShowRowsInView();
}

void ListView::ShowRowsInView() {
    const float top = ScrollPosition();
    const float bottom = top + Widget::Of(GetObject()).Height();
    // Both searches rely on the rows being in order from top to bottom. For rows at 0 to 100 and
    // 112 to 212, a view from 100 to 150 starts and ends with row 1, as merely touching an edge
    // does not count.
    const auto first = static_cast<int>(std::ranges::upper_bound(rows_, top, {}, &Row::bottom) - rows_.begin());
    const auto end = static_cast<int>(std::ranges::lower_bound(rows_, bottom, {}, &Row::top) - rows_.begin());

    // Rows out of view are recycled first, so that their cells can serve the rows coming in.
    for (auto shown = shown_.begin(); shown != shown_.end();) {
        if (shown->first >= first && shown->first < end) {
            ++shown;
        } else {
            Recycle(*shown->second);
            shown = shown_.erase(shown);
        }
    }
    for (int index = first; index < end; ++index) {
        if (!shown_.contains(index))
            ShowRow(index);
    }
}

void ListView::ShowRow(int index) {
    Object& object = source_->GetCellView(*this, index);
    shown_[index] = object;

    Widget& widget = Widget::Of(object);
    Placement& placement = widget.EditPlacement();
    placement.anchorMin = Anchor::kTopLeft;
    placement.anchorMax = Anchor::kTopRight;
    placement.size.y = rows_[index].bottom - rows_[index].top;
    // Rows are measured downwards but positions run upwards, hence the minus.
    widget.SetAnchoredPosition({0, -rows_[index].top});
}

void ListView::Recycle(Object& object) {
    // The object is kept switched off, not destroyed, for TakeCell to hand out again.
    object.SetActive(false);
    for (Cell& cell : cells_) {
        if (cell.object == &object)
            cell.taken = false;
    }
}

} // namespace Engine
