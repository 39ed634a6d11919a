#pragma once

#include "app/Prelude.h"

#include <span>
#include <vector>

namespace Engine {
class Button;
class ImageView;
} // namespace Engine

namespace TWGame {

class FossilDialog;
struct FossilModel;

/// One waiting fossil in the research centre's grid. Pressing it opens the fossil's popup.
class FossilRowCellView : public Component {
public:
    Ref<ImageView> fossilIcon;
    Ref<Button> button;

    void SetData(const FossilModel& fossilModel, FossilDialog& fossilDialog);
};

/// A row of that grid.
class FossilCellView : public Component {
public:
    static constexpr int kSlots = 4;

    std::vector<Ref<FossilRowCellView>> fossiRowCellViews;

    /// Fills the slots from `startIndex` on, and hides those that are left over.
    void SetData(std::span<const FossilModel> data, std::size_t startIndex, FossilDialog& fossilDialog);
};

} // namespace TWGame
