#pragma once

#include "dinos/collection/DinoMapRowCellView.h"

#include <vector>

namespace TWGame {

struct DinoMapCellModelWrapper {
    std::vector<CollectionTile> tiles; ///< a full row, padded with empty ones
};

/// One row of tiles in the collection.
class DinoMapCellView : public Component {
public:
    std::vector<Ref<DinoMapRowCellView>> dinoMapRowCellViews;

    void SetData(const DinoMapCellModelWrapper& wrapper) const {
        for (std::size_t i = 0; i < dinoMapRowCellViews.size(); ++i)
            dinoMapRowCellViews[i]->SetData(wrapper.tiles.at(i));
    }
};

} // namespace TWGame
