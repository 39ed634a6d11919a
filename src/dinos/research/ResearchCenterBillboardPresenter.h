#pragma once

#include "world/billboards/ConstructionBillboardPresenter.h"

namespace TWGame {

/// The marks over the research centre: two bubbles that are seen from afar, and two lines on its billboard.
class ResearchCenterBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Object> geneBubble;   ///< a bench has finished
    Ref<Object> fossilBubble; ///< the backpack holds fossils
    Ref<Object> cloneState;   ///< a bench holds a fossil
    Ref<Object> newDiscovery; ///< a bench has finished
};

} // namespace TWGame
