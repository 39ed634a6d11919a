#pragma once

#include "economy/boosts/BuffModel.h"
#include "hud/offers/AdOfferDialog.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Slider;
}

namespace TWGame {

class SelectBoxPresenter;

/// Sells time on a boost, one ad after another. It shows the time left, and a row of boxes that fills up towards the
/// bonus of every fourth ad.
class DoubleBoostDialog : public AdOfferDialog {
public:
    /// Ticks that many boxes. None, after a row that lacked only one, completes the row and bursts it.
    void SetSelectCount(int count);
    /// Milliseconds.
    void SetSlider(std::int64_t current, std::int64_t max) const;

    Ref<Slider> slider;
    Ref<Text> sliderText;
    std::vector<Ref<SelectBoxPresenter>> selectBoxs;
    Ref<Text> bonus;

protected:
    DoubleBoostDialog(GrowthType boost, OfferWords words) : AdOfferDialog(words), boost_(boost) {}

private:
    virtual void Extend() const = 0;
    virtual int WatchCount() const = 0;

    void OnShow() override;
    void OnDismiss() override { countdown_.Cancel(); }
    void AddGrant(AdOffer& ad) override;

    void ShowTimeLeft() const;
    void BurstBoxes();
    void PlayBonus() const;

    GrowthType boost_;
    Timer countdown_;
};

class DoubleCoinDialog : public DoubleBoostDialog {
public:
    DoubleCoinDialog() : DoubleBoostDialog(GrowthType::DoubleCoin, {"ticket_price_up", "ticket_price_up"}) {}

private:
    void Extend() const override;
    int WatchCount() const override;
};

class DoubleNPCDialog : public DoubleBoostDialog {
public:
    DoubleNPCDialog() : DoubleBoostDialog(GrowthType::DoubleNPC, {"speed_up_npc", "npc_speed_up"}) {}

private:
    void Extend() const override;
    int WatchCount() const override;
};

} // namespace TWGame
