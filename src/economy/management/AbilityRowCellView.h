#pragma once

#include "app/Prelude.h"
#include "economy/management/ManagementCenterModel.h"

namespace Engine {
class Button;
class ImageView;
class Slider;
class Text;
} // namespace Engine

namespace TWGame {

/// One ability in the management centre's list, with the button that buys its next level.
class AbilityRowCellView : public Component {
public:
    Ref<ImageView> icon;
    Ref<Text> levelText;
    Ref<Text> description;
    Ref<Slider> slider;
    Ref<Text> sliderText;
    Ref<Button> buyButton;
    Ref<Text> priceText;

    void SetData(const ManagementCenterModel& model);

private:
    void Buy(const ManagementCenterModel& model);
};

} // namespace TWGame
