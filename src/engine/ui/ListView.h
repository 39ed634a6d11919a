#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class ListView;

/// What a `ListView` asks for its rows.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetNumberOfCells(ListView& scroller) = 0;
    /// The height of a cell.
    virtual float GetCellViewSize(ListView& scroller, int dataIndex) = 0;
    /// Takes a cell with `scroller.TakeCell` and fills it. A cell comes as its last use left it.
    virtual Object& GetCellView(ListView& scroller, int dataIndex) = 0;
};

/// A vertical list of any length that keeps objects only for the cells in view, and reuses those that scroll out of it.
/// Cells are templates whose root is a widget; the list gives each its full width and the height its source names.
class ListView : public ScrollView {
public:
    float spacing = 12;
    float paddingTop = 0;
    float paddingBottom = 0;

    /// The source must outlive the list, as a component on the list's object or above it does.
    void SetDataSource(ListDataSource& source) { source_ = &source; }
    /// Asks the source for everything anew, and goes back to the top.
    void ReloadData();

    /// A spare cell of the template with this key, or a new one.
    Object& TakeCell(const std::string& templateKey);
    template <class CellView>
    CellView& TakeCell(const std::string& templateKey) {
        return TakeCell(templateKey).Require<CellView>();
    }

    void LateUpdate() override;

private:
    struct Row {
        float top = 0;
        float bottom = 0;
    };
    struct Cell {
        Ref<Object> object;
        std::string templateKey;
        bool taken = false;
    };

    void ShowRowsInView();
    void ShowRow(int index);
    void Recycle(Object& object);

    ListDataSource* source_ = nullptr;
    std::vector<Row> rows_;
    std::vector<Cell> cells_;
    std::map<int, Ref<Object>> shown_;
};

} // namespace Engine
