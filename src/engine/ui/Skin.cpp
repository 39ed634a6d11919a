#include "engine/ui/Skin.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Placement.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Color kShadowColor = Color::Hex(0x1E1208, 0.34f);
constexpr float kShadowDrop = 0.4f; // of the shadow's reach
constexpr float kGlossInset = 5;
constexpr float kGlossHeight = 0.48f; // of the face

} // namespace

void PaintSkin(DrawList& list, const Rect& rect, const Skin& skin, Color color, Tint tint) {
    const auto shaded = [&](Color own) { return tint.Apply(own * color); };
    // A plain quad is cheaper to fill, which tells when it covers the whole screen.
    if (skin == Skin{.top = skin.top})
        return list.Quad(rect, shaded(skin.top));

    const Rect face = Insets(0, 0, 0, skin.lipHeight).Inside(rect);
    const float radius = std::min({skin.radius, face.Size().x / 2, face.Size().y / 2});

    if (skin.shadow > 0) {
        const Color shadow = shaded(kShadowColor);
        const Rect spread = Rect::FromCenter(rect.Center() - Vec2(0, skin.shadow * kShadowDrop), rect.Size());
        list.Box(spread.Expanded(skin.shadow),
                 {.top = shadow, .bottom = shadow, .radius = radius + skin.shadow, .softness = 2 * skin.shadow});
    }
    if (skin.lipHeight > 0) {
        // Only as much as shows below the face: on a software renderer every covered pixel counts.
        const Rect lip{rect.min, {rect.max.x, std::min(rect.max.y, face.min.y + 2 * radius)}};
        list.Box(lip, {.top = shaded(skin.lip), .bottom = shaded(skin.lip), .radius = radius});
    }
    list.Box(face, {shaded(skin.top), shaded(skin.bottom), radius, skin.edgeWidth, shaded(skin.edge)});

    const float inset = skin.edgeWidth + kGlossInset;
    const Rect gloss =
        Insets(inset + radius * 0.15f, inset, inset + radius * 0.15f, face.Size().y * (1 - kGlossHeight)).Inside(face);
    if (skin.gloss > 0 && !gloss.IsEmpty()) {
        list.Box(gloss, {.top = shaded(kWhite.WithAlpha(skin.gloss)),
                         .bottom = shaded(kWhite.WithAlpha(skin.gloss / 4)),
                         .radius = std::max(radius - inset, 0.0f)});
    }
}

} // namespace Engine
