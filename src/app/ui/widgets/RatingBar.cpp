/*
 * Rebuilds the row of star images from NumStars and Rating when a setter calls for it. Start first
 * makes the layout group if none was given, since Invalidate does nothing without it or without
 * both pictures; values set earlier are kept, and the rebuild in Start uses them.
 */
#include "app/ui/widgets/RatingBar.h"

#include "engine/scene/Object.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <string>
#include <utility>

namespace ZOLT::UI {

using namespace Engine;

void RatingBar::Start() {
    AttchHorizontalLayoutGroup();
    Invalidate();
}

void RatingBar::AttchHorizontalLayoutGroup() {
    if (!group)
        group = GetObject().Add<LayoutGroup>(Flow::Row, LayoutSettings{.gap = 0});
}

void RatingBar::SetRating(int rating) {
    Rating = rating;
    Invalidate();
}

void RatingBar::AddRating() {
    if (Rating < NumStars)
        SetRating(Rating + 1);
}

void RatingBar::ReduceRating() {
    if (Rating > 0)
        SetRating(Rating - 1);
}

void RatingBar::SetNumStars(int num) {
    // The exchange stores the new number and hands back the old, so an unchanged number costs no
    // rebuild.
    if (std::exchange(NumStars, num) != num)
        Invalidate();
}

void RatingBar::Invalidate() {
    if (!NormalImage || !RatingImage || !group)
        return;
    Object& row = group->GetObject();
    // They last until the end of the frame, and must not be drawn beside the new ones.
    for (Object* old : row.Children())
        old->SetActive(false);
    row.DestroyChildren();

    const Object* parent = GetObject().Parent();
    for (int number = 1; number <= NumStars; ++number) {
        Object& star = row.AddChild("img" + std::to_string(number));
        star.SetLocalRotation(parent ? parent->LocalRotation() : kNoRotation);
        // Stars count from 1: with Rating 2 of 3, the first two get RatingImage and the third
        // NormalImage.
        star.Add<ImageView>().SetSprite(Rating < number ? NormalImage : RatingImage);
        Widget::Of(star).SetSize({Width, Height});
    }
}

} // namespace ZOLT::UI
