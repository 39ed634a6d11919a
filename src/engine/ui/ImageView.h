#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Skin.h"

#include <optional>

namespace Engine {

/// How an image is cut back when its fill amount is below 1.
enum class FillMode {
    Horizontal, ///< grows from the left
    Vertical,   ///< grows from the bottom
    Radial,     ///< clockwise from the top; sprites only
};

/// Shows a sprite or a skin, multiplied by `color`; with neither it shows nothing. A sprite with borders is stretched
/// in nine slices, and any other keeps its proportions in the middle of the widget.
class ImageView : public Graphic {
public:
    FillMode fillMode = FillMode::Horizontal;

    const SpritePtr& GetSprite() const { return sprite_; }
    const std::optional<Skin>& GetSkin() const { return skin_; }
    /// Each replaces the other.
    void SetSprite(SpritePtr sprite);
    void SetSkin(const Skin& skin);

    float FillAmount() const { return fillAmount_; }
    /// Held within 0 and 1; what is not a number counts as 0.
    void SetFillAmount(float amount);

    void Paint(DrawList& list, const Rect& rect, Tint tint) override;

private:
    Vec2 FilledShare() const;
    void PaintSliced(DrawList& list, const Rect& rect, Color shade) const;
    void PaintWhole(DrawList& list, const Rect& rect, Color shade) const;
    void PaintSector(DrawList& list, const Rect& rect, Color shade) const;

    SpritePtr sprite_;
    std::optional<Skin> skin_;
    float fillAmount_ = 1;
};

} // namespace Engine
