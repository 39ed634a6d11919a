#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/constructions/ConstructionItemModel.h"
#include "world/scene/TranslucentPreview.h"

#include <string>

namespace TWGame {

/// The view of one building, on an object named by its id. It shows the finished building with its function triggers,
/// or a price board before an empty plot, or that with the building as a ghost; and it plays the unlock animation.
class ConstructionItemPresenter : public Component {
public:
    /// The children that a building's template has.
    struct Keys {
        static constexpr char CONSTRUCTION_CONTAINER[] = "BuildingContainer";
        static constexpr char CONS_FUNC_TRIGGER_CONTAINER[] = "ConsFuncTriggerContainer"; ///< may be absent
        static constexpr char INTERACTION_TRIGGER[] = "InteractionTrigger";               ///< may be absent
        static constexpr char TRIGGER_CONTAINER[] = "ConstructionTriggerContainer";
        static constexpr char CONSTRUCTION_PRICE_BOARD_OBJ[] = "ConstructionPriceBoard";
    };

    void Start() override { RefreshStatus(); }
    void LateUpdate() override;

    const std::string& ConstructionID() const { return GetObject().Name(); }
    Object& ConstructionContainer() const { return GetObject().Child(Keys::CONSTRUCTION_CONTAINER); }
    Object* FunctionTriggerContainer() const { return GetObject().Find(Keys::CONS_FUNC_TRIGGER_CONTAINER); }
    Object* InteractionTrigger() const;
    Object& TriggerContainer() const { return GetObject().Child(Keys::TRIGGER_CONTAINER); }
    Object& PriceBoardGameObject() const { return TriggerContainer().Child(Keys::CONSTRUCTION_PRICE_BOARD_OBJ); }

    void RefreshStatus();
    void RefreshTranslucentStatus(bool translucent);
    void RefreshCurrentObjStatus();
    void RefreshPriceBoardStatus();

    void DealUnlockedConsAnimation();
    void NeedDestroySelf() { GetObject().Destroy(); }

protected:
    void Awake() override;

private:
    ConstructionItemModel* ItemModel() const;
    void BeginPreview();
    void AnimationFinished();

    TranslucentPreview preview_;
    bool isTranslucent_ = false;  ///< the avatar stands in the preview volume
    bool wantsPreview_ = false;   ///< while it is on offer and the avatar stands in the preview volume
    bool isPreviewShown_ = false; ///< which a close-up hides
};

} // namespace TWGame
