#pragma once

#include "app/Prelude.h"
#include "engine/ui/Skin.h"

#include <array>
#include <functional>

namespace Engine {
class Button;
class ImageView;
class ShineEffect;
class Text;
} // namespace Engine

namespace TWGame {

struct DinoModel;

/// One dinosaur in the nest dialog: its portrait, name and visit price, and then its mood or the button that settles
/// it.
class DinoInfoCellView : public Component {
public:
    enum class BgType { Type_1, Type_2 }; ///< a candidate, a settled dinosaur

    Ref<ImageView> Icon;
    Ref<ImageView> bgImage;
    std::array<Skin, 2> bgImages; ///< by BgType
    Ref<Object> rareMark;
    Ref<Text> dinoName;
    Ref<Text> visitPrice;
    Ref<Object> emotionGO;
    Ref<ImageView> emotionFace;
    Ref<Text> emotion;
    Ref<Button> settleButton;
    Ref<ShineEffect> uiShiny;

    DinoInfoCellView& SetModel(const DinoModel& dinoModel);
    DinoInfoCellView& SetSettleButtonListener(std::function<void()> action);

private:
    void SetEmotion(const DinoModel& dinoModel) const;
    void SetRare(bool isRare) const;
};

} // namespace TWGame
