#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "world/constructions/ConstructionItemModel.h"

namespace Engine {
class Text;
}

namespace TWGame {

/// A building's price board: shows the coins still to pay for as long as the building is on offer.
class ConstructionPriceBoardPresenter : public Component {
public:
    Ref<Engine::Text> priceText;

    /// Null hides the board.
    void RefreshModel(ConstructionItemModel* targetModel);
};

} // namespace TWGame
