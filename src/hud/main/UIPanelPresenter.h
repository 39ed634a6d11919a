#pragma once

#include "app/Prelude.h"
#include "engine/tween/Sequence.h"

#include <cstdint>

namespace Engine {
class Button;
class ShineEffect;
class Slider;
class Text;
} // namespace Engine

namespace TWGame {

/// The park's HUD: the counters, and the buttons for the settings, the collection and the map. It keeps no state of the
/// game. It stands on the parent of its canvas, so it keeps count while a dialog has that switched off.
class UIPanelPresenter : public Component {
public:
    /// The HUD of the park scene.
    static UIPanelPresenter& Current();

    void UpdateCoin(std::int64_t coin) const;
    void UpdateDiamond(std::int64_t diamond) const;
    void UpdateLevel(int level) const;
    void UpdateExp(std::int64_t exp, std::int64_t maxExp) const;
    /// The collection's button shows once there is something in it.
    void UpdateDinoButton(int unlockedCount, int maxCount) const;

    /// Refreshes the number of visitors, and pops the number of newcomers beside it.
    void PlayTouristIncreaseAnim(int count);
    void ShowManyTouristComingTip();
    void TouristPanelShiny() const;
    static void MapButtonClicked();

    Ref<Text> coinText;
    Ref<Text> diamondText;
    Ref<Text> lvText;
    Ref<Text> expText;
    Ref<Slider> expSlider;

    Ref<Text> touristCount;
    Ref<Text> touristIncremental;
    Ref<ShineEffect> touristUIShiny;
    Ref<Object> manyTouristComingTip;

    Ref<Button> dinoMapButton;
    Ref<Text> dinoButtonLable;
    Ref<ShineEffect> dinoMapUIShiny;
    Ref<Button> settingButton;
    Ref<Button> mapButton;

private:
    void Awake() override;
    void Start() override;

    void FollowLedger();
    void FollowCollection();
    void WireButtons() const;
    void RefreshTouristCount() const;

    Sequence touristIncreaseAnim_;
    Sequence manyTouristsAnim_;
};

} // namespace TWGame
