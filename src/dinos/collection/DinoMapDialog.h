#pragma once

#include "app/ui/BaseDialog.h"
#include "dinos/collection/DinoMapCellView.h"
#include "dinos/collection/DinoMapHeadCellView.h"
#include "engine/ui/ListView.h"

#include <variant>
#include <vector>

namespace TWGame {

/// The collection: the fossils in the backpack, the dinosaurs without a nest, those with one, and the outlines of the
/// species still to be found. It shows them as they were when it opened.
class DinoMapDialog : public BaseDialog, public ListDataSource {
public:
    using Entry = std::variant<HeadCellModelWrapper, DinoMapCellModelWrapper>;

    static constexpr char kHeadTemplate[] = "DinoMapHeadCell";
    static constexpr char kRowTemplate[] = "DinoMapCell";
    static constexpr float kHeadHeight = 65;
    static constexpr float kRowHeight = 310;
    static constexpr std::size_t numberOfCellsPerRow = 3;

    Ref<ListView> scroller;

    void Show() override;
    void Dismiss() override;
    const std::vector<Entry>& Data() const { return data_; }

    int GetNumberOfCells(ListView& /*list*/) override { return static_cast<int>(data_.size()); }
    float GetCellViewSize(ListView& list, int dataIndex) override;
    Object& GetCellView(ListView& list, int dataIndex) override;

private:
    void Awake() override;
    void LoadData();
    void AddSection(HeadCellModelWrapper::Type type, const std::vector<CollectionTile>& tiles);

    std::vector<Entry> data_;
    int unlockedUnsettledDinosCount_ = 0;
};

} // namespace TWGame
