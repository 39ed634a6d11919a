#pragma once

#include "app/Prelude.h"
#include "dinos/registry/DinoModel.h"
#include "engine/ui/ListView.h"

#include <string>

namespace TWGame {

class NestPresenter;

/// The list of the nest dialog: first the candidates, which may settle in the nest, then those that have. Each section
/// lies on a block with a header, which scrolls along behind its cells.
class DinoNestedCellViewPresenter : public Component, public ListDataSource {
public:
    static constexpr char kCellTemplate[] = "DinoInfoCell";
    static constexpr float CELL_HIGHT = 128;
    static constexpr float HEADER_HIGHT = 51;

    Ref<ListView> scroller;
    Ref<Widget> room; ///< its height is what the list asks of the panel
    Ref<LayoutGroup> verticalLayoutGroup;
    Ref<Widget> bgSedentaryOrganisms; ///< behind the candidates
    Ref<Widget> bgSettledCreatures;
    Ref<Widget> theSettlersHere; ///< in place of both

    void Initialize(NestPresenter& nestPresenter);
    void UpdateScroller();
    /// Fills the cells again where they stand, as the moods of those in them have moved.
    void RefreshCells();
    bool HasCandidates() const { return unNestedDinoModelsCount_ > 0; }
    /// Of the blocks that show.
    float GetHeight() const;
    /// What the list asks of the panel to show it all, or where `most` is short of that, as many whole rows from the
    /// top as fit in it, one at least: a row cut at the foot of the panel reads as a row missing.
    float HeightWithin(float most);

    int GetNumberOfCells(ListView& /*list*/) override { return static_cast<int>(dinoModels_.size()); }
    float GetCellViewSize(ListView& list, int dataIndex) override;
    Object& GetCellView(ListView& list, int dataIndex) override;

private:
    void Awake() override;
    int AddSection(DinoModels dinos, Widget& block);
    static void OnClickCell(const DinoModelPtr& dinoModel, const std::string& nestID);

    Ref<NestPresenter> nestPresenter_;
    DinoModels dinoModels_;
    int unNestedDinoModelsCount_ = 0;
};

} // namespace TWGame
