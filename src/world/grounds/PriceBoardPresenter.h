#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace TWGame {

struct GroundItemModel;

/// One price board of a ground. It shows what is still to pay, or what stands in the way, beside one of its icons.
class PriceBoardPresenter : public Component {
public:
    Ref<Engine::Text> priceText;
    Ref<Object> coinSprite;      ///< the price of opening
    Ref<Object> parcelSprite;    ///< too few grounds are open
    Ref<Object> levelSprite;     ///< the player's level is too low
    Ref<Object> groundLv2Sprite; ///< the price of the second level
    Ref<Object> priceBoardTrigger;
    Ref<Object> payingPad; ///< the two looks of a board that can be locked
    Ref<Object> lockedPad;

    /// For the board that opens a neighbour, which is null where there is only sea.
    void RefreshModelForUnlockLv1(const GroundItemModel* targetModel);
    void RefreshModelForUnlockLv2(const GroundItemModel& model);

private:
    void Show(const Ref<Object>& icon, std::string text);
    void SetShown(bool shown);
};

} // namespace TWGame
