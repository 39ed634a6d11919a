#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "world/grounds/GroundItemModel.h"
#include "world/scene/TranslucentPreview.h"

#include <functional>
#include <string>

namespace Engine {
class KeyframeClip;
}

namespace TWGame {

/// The view of one open ground, on an object named by its id. It keeps the walls, the price boards and the two
/// surfaces in step with the player's progress, and plays the opening and the upgrade. It changes no game state.
class GroundItemPresenter : public Component {
public:
    enum class GroundWallActiveType {
        Normal, ///< stands until a level neighbour opens on its side
        Inactive,
        Active,
    };

    struct Wall {
        Ref<Object> base;     ///< what is seen
        Ref<Object> collider; ///< what keeps the avatar in
        GroundWallActiveType lv1Type = GroundWallActiveType::Normal;
        GroundWallActiveType lv2Type = GroundWallActiveType::Normal;
    };

    PerSide<Wall> walls;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    const std::string& GroundID() const { return GetObject().Name(); }
    /// From the start of an animation until the frame after its end.
    bool IsAnimating() const;
    bool HasNeedDigRelic() const;
    /// The second level's price board with its volumes; null while the ground is locked.
    Object* UnlockToLv2Obj() const;
    /// The group of the board that opens the neighbour on that side.
    Object& PriceBoardForSide(Side side) const;

    void RefreshStatus();
    void RefreshPriceBoardStatus();
    void TryDealUnlockLv2TriggerActiveStatus(bool active);
    /// Shows the second level as a ghost, or stops that. A ground at its highest level ignores it, and a close-up
    /// shows no ghost until the park's own camera is back.
    void ChangePreviewStatus(bool isPreview);

    void DealUnlockedGroundAnimation(std::function<void()> completionHandler);
    void DealUpgradeL2Animation(std::function<void()> onCompleted);

private:
    const GroundItemModel& ItemModel() const;
    const GroundItemModel* Neighbour(Side side) const;
    Object& Surface(std::string_view name) const;

    void RefreshWall(Side side);
    void RefreshLv2Status();
    void ReceivedGroundUpgraded(const std::string& groundID);

    void BeginAnimation(Engine::KeyframeClip& clip, float seconds, std::function<void()> onCompleted);
    void UnlockedFinished();

    TranslucentPreview preview_;
    std::function<void()> animationCompletionHandler_;
    long animationEndFrame_ = -1;
    bool isAnimating_ = false;
    bool isPreviewing_ = false;
    bool isPreviewShown_ = false;
};

} // namespace TWGame
