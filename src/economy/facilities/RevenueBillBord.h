#pragma once

#include "app/Prelude.h"
#include "engine/tween/Tween.h"
#include "world/billboards/BaseBillBoard.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Slider;
}

namespace TWGame {

class CollectionAnimationPresenter;

/// The billboard of a building or a nest: its name, its level, and bars for the coins and diamonds that wait in it. The
/// panel takes the height of the rows that are shown.
class RevenueBillBord : public BaseBillBoard {
public:
    /// One currency of the store.
    struct StoreRow {
        Ref<Object> row;
        Ref<Text> text;
        Ref<Slider> slider;
        std::int64_t count = 0;
        Tween drain;

        bool IsShown() const { return row && row->IsActiveSelf(); }
    };

    Ref<Text> levelText;
    StoreRow coinCapacity;
    StoreRow diamondCapacity;
    Ref<CollectionAnimationPresenter> collectionAnimationPresenter; ///< optional
    Ref<Object> bubbles;                                            ///< optional; hidden while the panel shows

    void Show() override;
    void Dismiss() override;

    RevenueBillBord& SetLevel(int level);
    RevenueBillBord& SetLevelActive(bool active);
    /// A bar of capacity 0 shows empty.
    RevenueBillBord& SetCoinCapacity(std::int64_t cur, std::int64_t max);
    RevenueBillBord& SetDiamondCapacity(std::int64_t cur, std::int64_t max);
    RevenueBillBord& SetDiamondCapacityActive(bool active);
    /// Fills both rows. The diamonds show only when there are some, as a full bar.
    RevenueBillBord& SetStore(std::int64_t coins, std::int64_t capacity, std::int64_t diamonds);

    /// Runs the bars down while the coins that they show, and then the diamonds, fly to the HUD.
    void PlayDealGoodsAnim(std::function<void()> onSliderEmpty = {}, std::function<void()> onCollectionCompleted = {});

private:
    void FlyStore(std::function<void()> onCompleted);
    void Drain(StoreRow& row, std::function<void()> onEmpty);
};

} // namespace TWGame
