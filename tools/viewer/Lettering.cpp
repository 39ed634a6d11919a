#include "viewer/Lettering.h"

#include "content/ui/Theme.h"
#include "engine/core/Runtime.h"
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;

namespace Viewer {
namespace {

// As the game's outlined labels over the park are drawn; all in ems.
constexpr float kWeight = 0.026F;
constexpr float kOutlineWidth = 0.105F;
constexpr float kDrop = 0.06F;
constexpr float kLineHeight = 1.25F;
constexpr float kBaseline = 1.0F; // below the top of a line
/// How far a text that does not fit its lines shrinks at each try, and at most.
constexpr float kShrinkStep = 0.92F;
constexpr float kSmallestScale = 0.5F;

constexpr float kFieldOnOutline = 128;
constexpr float kFieldAtSpread = 255;

/// How much of each pixel of a picture is covered by ink, one layer for the outline and one for the letters.
struct Coverage {
    int width;
    std::vector<float> outline;
    std::vector<float> letters;

    explicit Coverage(const Image& picture)
        : width(picture.width), outline(picture.pixels.size() / 4), letters(picture.pixels.size() / 4) {}
};

/// The field's value between its pixels' centres; nothing lies outside it.
float Sample(const Image& field, Vec2 at) {
    const Vec2 low = glm::floor(at);
    const Vec2 share = at - low;
    const auto value = [&](int x, int y) {
        return x < 0 || y < 0 || x >= field.width || y >= field.height ? 0.0F : static_cast<float>(*field.At(x, y));
    };
    const int x = static_cast<int>(low.x);
    const int y = static_cast<int>(low.y);
    const float top = glm::mix(value(x, y), value(x + 1, y), share.x);
    const float bottom = glm::mix(value(x, y + 1), value(x + 1, y + 1), share.x);
    return glm::mix(top, bottom, share.y);
}

/// Inks the glyph whose pen stands at `pen` (pixels, y down) into both layers: the letter thickened by `weight` ems,
/// and its outline that much wider again, also moved down by the drop.
void Ink(Coverage& coverage, const FontFace::Field& field, Vec2 pen, float emPixels, float weight) {
    const float scale = emPixels / FontFace::kFieldEmPixels; // picture pixels to a field pixel
    const float outlineReach = (kOutlineWidth + kDrop) * emPixels;
    const Vec2 topLeft = pen + Vec2(field.left, -field.top) * scale;
    const Vec2 bottomRight = topLeft + Vec2(field.image.width, field.image.height) * scale + outlineReach;
    const int height = static_cast<int>(coverage.outline.size()) / coverage.width;
    const auto distance = [&](Vec2 pixel, float drop) {
        const Vec2 at = (pixel - Vec2(0, drop) - topLeft) / scale - 0.5F;
        const float value = Sample(field.image, at);
        const float fieldPixels =
            (value - kFieldOnOutline) / (kFieldAtSpread - kFieldOnOutline) * FontFace::kFieldSpreadPixels;
        return fieldPixels * scale + weight * emPixels;
    };
    const auto covered = [](float inside) { return std::clamp(inside + 0.5F, 0.0F, 1.0F); };
    for (int y = std::max(0, static_cast<int>(topLeft.y) - 1);
         y < std::min(height, static_cast<int>(bottomRight.y) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(topLeft.x) - 1);
             x < std::min(coverage.width, static_cast<int>(bottomRight.x) + 1); ++x) {
            const Vec2 pixel(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            const float inside = distance(pixel, 0);
            const float outline = kOutlineWidth * emPixels;
            const float dropped = distance(pixel, kDrop * emPixels);
            const size_t index = static_cast<size_t>(y) * coverage.width + x;
            coverage.letters[index] = std::max(coverage.letters[index], covered(inside));
            coverage.outline[index] =
                std::max({coverage.outline[index], covered(inside + outline), covered(dropped + outline)});
        }
    }
}

void Paint(Image& picture, const Coverage& coverage) {
    const Vec3 outline(Content::Ink::kOutline.r, Content::Ink::kOutline.g, Content::Ink::kOutline.b);
    const Vec3 letters(kWhite.r, kWhite.g, kWhite.b);
    for (size_t i = 0; i < coverage.letters.size(); ++i) {
        uint8_t* pixel = &picture.pixels[i * 4];
        const Vec3 under = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0F;
        const Vec3 inked = glm::mix(glm::mix(under, outline, coverage.outline[i]), letters, coverage.letters[i]);
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>(std::lround(inked[channel] * 255));
    }
}

} // namespace

Lettering::Lettering(float emPixels, int maxLines) : emPixels_(emPixels), maxLines_(maxLines) {}

void Lettering::Write(Image& picture, std::string_view text, int margin) const {
    Fonts& fonts = Service<Fonts>();
    const ShapedText shaped(text, fonts);
    const auto room = static_cast<float>(picture.width - 2 * margin);
    float emPixels = emPixels_;
    std::vector<ShapedText::Line> lines = shaped.Wrap(room / emPixels);
    const auto fits = [&] {
        return static_cast<int>(lines.size()) <= maxLines_ &&
               std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
    };
    while (!fits() && emPixels * kShrinkStep >= emPixels_ * kSmallestScale) {
        emPixels *= kShrinkStep;
        lines = shaped.Wrap(room / emPixels);
    }

    const FontFace* primary = &fonts.Primary();
    Coverage coverage(picture);
    float baseline = static_cast<float>(margin) + kBaseline * emPixels;
    for (const ShapedText::Line& line : lines) {
        float pen = static_cast<float>(margin);
        for (size_t i = line.first; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = shaped.Glyphs()[i];
            const Vec2 origin = Vec2(pen + glyph.offsetX * emPixels, baseline - glyph.offsetY * emPixels);
            pen += glyph.advance * emPixels;
            const FontFace::Field& field = FieldOf(glyph);
            // Dense scripts are bold enough as they come.
            if (!glyph.blank && !field.image.pixels.empty())
                Ink(coverage, field, origin, emPixels, glyph.face == primary ? kWeight : 0);
        }
        baseline += kLineHeight * emPixels;
    }
    Paint(picture, coverage);
}

const FontFace::Field& Lettering::FieldOf(const ShapedText::Glyph& glyph) const {
    auto [place, added] = fields_.try_emplace({glyph.face, glyph.id});
    if (added && glyph.face)
        place->second = glyph.face->RenderField(glyph.id);
    return place->second;
}

} // namespace Viewer
