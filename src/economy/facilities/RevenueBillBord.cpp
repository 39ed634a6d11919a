/*
 * Paints the coin and diamond rows of a billboard and plays their emptying when the store is
 * collected. The setters record each count in its row, and the collection animation reads those
 * counts back, so the rows must be filled before it starts. Bars and flying coins run separately,
 * each with its own callback.
 */
#include "economy/facilities/RevenueBillBord.h"

#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "economy/collection/CollectionAnimationPresenter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TWGame {
namespace {

constexpr float kDrainSeconds = 1;

// The bar is a fraction: 30 of 120 gives 0.25. The check on capacity avoids a division by zero.
void Fill(RevenueBillBord::StoreRow& row, std::int64_t count, std::int64_t capacity) {
    row.count = count;
    row.text->SetText(TwHelper::DisplayCoin(count));
    row.slider->SetValue(capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 0);
}

} // namespace

void RevenueBillBord::Show() {
    BaseBillBoard::Show();
    if (bubbles)
        bubbles->SetActive(false);
}

void RevenueBillBord::Dismiss() {
    BaseBillBoard::Dismiss();
    if (bubbles)
        bubbles->SetActive(true);
}

RevenueBillBord& RevenueBillBord::SetLevel(int level) {
    levelText->SetText(I18N::TextWithArgs("level_short", level));
    return *this;
}

RevenueBillBord& RevenueBillBord::SetLevelActive(bool active) {
    levelText->GetObject().SetActive(active);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetCoinCapacity(std::int64_t cur, std::int64_t max) {
    Fill(coinCapacity, cur, max);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetDiamondCapacity(std::int64_t cur, std::int64_t max) {
    Fill(diamondCapacity, cur, max);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetDiamondCapacityActive(bool active) {
    diamondCapacity.row->SetActive(active);
    return *this;
}

RevenueBillBord& RevenueBillBord::SetStore(std::int64_t coins, std::int64_t capacity, std::int64_t diamonds) {
    // Diamonds are passed as their own capacity, so 5 of 5 fills the bar.
    return SetCoinCapacity(coins, capacity)
        .SetDiamondCapacityActive(diamonds > 0)
        .SetDiamondCapacity(diamonds, diamonds);
}

void RevenueBillBord::PlayDealGoodsAnim(std::function<void()> onSliderEmpty,
                                        std::function<void()> onCollectionCompleted) {
    if (coinCapacity.IsShown()) {
        // The flight must start before the drain, because Drain zeroes the count that FlyStore
        // reads. Without a flyer, onCollectionCompleted does not run.
        if (collectionAnimationPresenter)
            FlyStore(std::move(onCollectionCompleted));
        Drain(coinCapacity, std::move(onSliderEmpty));
    }
    if (diamondCapacity.IsShown())
        Drain(diamondCapacity, [this] { SetDiamondCapacityActive(false); });
}

void RevenueBillBord::FlyStore(std::function<void()> onCompleted) {
    // Copied now, since the diamonds fly after the coins, when their row has already been zeroed.
    const std::int64_t diamonds = diamondCapacity.IsShown() ? diamondCapacity.count : 0;
    const auto flyDiamonds = [flyer = collectionAnimationPresenter, diamonds, onCompleted = std::move(onCompleted)] {
        flyer->PlayToHud(CollectionType::Diamond, diamonds, onCompleted);
    };
    collectionAnimationPresenter->PlayToHud(CollectionType::Coin, coinCapacity.count, flyDiamonds);
}

void RevenueBillBord::Drain(StoreRow& row, std::function<void()> onEmpty) {
    // An empty bar counts down from 0, whatever its row holds.
    const float startValue = row.slider->Value();
    const double startCount = startValue > 0 ? static_cast<double>(row.count) : 0;
    row.count = 0;
    // Ends an earlier drain, so that two tweens do not write to the same row.
    row.drain.Kill();
    // Halfway through, a row of 80 at bar 0.5 reads 40 at 0.25.
    row.drain = Tweens::Progress(GetObject(), kDrainSeconds, [&row, startValue, startCount](float progress) {
        row.slider->SetValue(startValue * (1 - progress));
        row.text->SetText(TwHelper::DisplayCoin(Saturate<std::int64_t>(startCount * (1 - progress))));
    });
    row.drain.OnComplete(std::move(onEmpty));
}

} // namespace TWGame
