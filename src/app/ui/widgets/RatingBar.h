#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace ZOLT::UI {

/// A row of whole stars whose number can change, built afresh at every change.
class RatingBar : public Engine::Component {
public:
    Engine::SpritePtr NormalImage;
    Engine::SpritePtr RatingImage;
    float Width = 14;
    float Height = 14;
    int NumStars = 3;
    int Rating = 0;
    Engine::Ref<Engine::LayoutGroup> group;

    void SetRating(int rating);
    void AddRating();
    void ReduceRating();
    void SetNumStars(int num);
    void Invalidate();
    void AttchHorizontalLayoutGroup();

    void Start() override;
};

} // namespace ZOLT::UI
