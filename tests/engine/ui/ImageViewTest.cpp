/*
 * Checks pictures by the area they cover: the canvas is drawn into a list of triangles whose areas
 * are added up.
 */
#include "engine/render/DrawList.h"
#include "support/UiTest.h"

#include <limits>

using namespace Engine;
using namespace Content;

namespace {

class ImageViewTest : public UiTest {
protected:
    /// The area of the triangles that the canvas draws.
    float DrawnArea() const {
        DrawList list;
        image->GetObject().GetInParents<ScreenCanvas>()->Draw(list);
        const auto corner = [&](std::size_t i) { return list.Vertices()[list.Indices()[i]].position; };
        // Overlapping triangles count twice, so the sum exposes overlaps as well as gaps.
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3)
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

    Ref<ImageView> image;
};

TEST_F(ImageViewTest, FillsCoverTheirShareOfAPictureThatKeepsItsProportions) {
    Show(Block(300, 100).Bind(image));
    image->SetSprite(MakeSprite(Image(8, 8)));
    // A square picture in a widget of 300 by 100 covers 100 by 100, so a full one has an area of
    // 10000. Amounts beyond the ends count as 0 or 1, and one that is not a number as 0.
    const struct {
        FillMode mode;
        float amount;
        float area;
    } cases[] = {
        {FillMode::Horizontal, 0.3f, 3000},
        {FillMode::Vertical, 7, 10000},
        {FillMode::Radial, 0.625f, 6250},
        {FillMode::Radial, -1, 0},
        {FillMode::Horizontal, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        image->fillMode = c.mode;
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(DrawnArea(), c.area, 1) << c.amount;
    }
}

TEST_F(ImageViewTest, SlicesCoverTheWidgetEvenWhenItIsThinnerThanTheirBorders) {
    Show(Block(300, 10).Bind(image));
    Sprite frame = *MakeSprite(Image(32, 32));
    // Two borders of 12 need 24, but the widget is only 10 high, so they have to shrink.
    frame.border = Vec4(12);
    image->SetSprite(std::make_shared<Sprite>(frame));
    EXPECT_NEAR(DrawnArea(), 3000, 1);
}

} // namespace
