/*
 * Each ornament is assembled from primitives added to the caller's Model inside one Group, and the
 * returned Shape lets the caller scale, turn and place it as a whole. Lettering also looks up each
 * character's strokes and has AddStroke draw them through a callback that both positions points
 * and measures the letter's width.
 */
#include "content/gates/Carvings.h"

#include <array>
#include <map>

namespace Content::Carvings {

using namespace Palette;

namespace {

using Stroke = std::vector<Vec2>;

/// Each in a unit square.
const std::vector<Stroke>& StrokesOf(char letter) {
    static const std::map<char, std::vector<Stroke>> kLetters{
        {'A', {{{0, 0}, {0.5f, 1}, {1, 0}}, {{0.2f, 0.28f}, {0.8f, 0.28f}}}},
        {'C', {{{0.95f, 0.85f}, {0.55f, 1}, {0.15f, 0.85f}, {0, 0.5f}, {0.15f, 0.15f}, {0.55f, 0}, {0.95f, 0.15f}}}},
        {'I', {{{0, 0}, {0, 1}}}},
        {'K', {{{0, 0}, {0, 1}}, {{0.9f, 1}, {0.15f, 0.5f}, {0.95f, 0}}}},
        {'N', {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}},
        {'R', {{{0, 0}, {0, 1}, {0.65f, 1}, {0.95f, 0.74f}, {0.65f, 0.45f}, {0, 0.45f}}, {{0.5f, 0.45f}, {1, 0}}}},
        {'T', {{{0, 1}, {1, 1}}, {{0.5f, 1}, {0.5f, 0}}}},
        {'W', {{{0, 1}, {0.35f, 0}, {0.75f, 0.75f}, {1.15f, 0}, {1.5f, 1}}}},
    };
    // A character outside the table makes at() throw std::out_of_range.
    return kLetters.at(letter);
}

/// A flat band with round ends and joins.
void AddStroke(Model& model, const Stroke& stroke, const std::function<Vec3(Vec2)>& place, Color color) {
    constexpr float kHalfWidth = 0.115f;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const Vec3 to = place(stroke[i]);
        // A disc at every point rounds the ends and fills the wedge between bands that meet at an
        // angle.
        model.Disc(kHalfWidth, color).Turn(-90, 0, 0).At(to);
        if (i == 0)
            continue;
        const Vec3 from = place(stroke[i - 1]);
        // The stroke's direction turned a quarter left, so an upward stroke gives (-0.115, 0, 0).
        // Successive points must differ, or there is no direction to normalize.
        const Vec3 left = glm::normalize(Vec3(from.y - to.y, to.x - from.x, 0)) * kHalfWidth;
        model.Face({from + left, to + left, to - left, from - left}, color);
    }
}

} // namespace

Shape Head(Model& model, Color hide) {
    return model.Group([&] {
        model.Ellipsoid({0.8f, 0.75f, 0.85f}, hide);
        model.Ellipsoid({0.68f, 0.46f, 0.8f}, hide).At(0, -0.1f, -0.75f);
        model.Ellipsoid({0.6f, 0.2f, 0.7f}, RedDark, 6).At(0, -0.42f, -0.68f);
        model.Ellipsoid({0.58f, 0.24f, 0.72f}, Cream).Turn(-10, 0, 0).At(0, -0.6f, -0.55f);
        model
            .Group([&] {
                model.Ball(0.31f, White, 7).At(0.43f, 0.45f, -0.47f);
                // Set further out than the white: its front reaches z = -0.81 against -0.78, so it
                // shows.
                model.Ball(0.18f, Ink, 6).At(0.47f, 0.54f, -0.63f);
                model.Ball(0.07f, Shade(hide, 0.55f), 4).At(0.22f, 0.2f, -1.28f);
                model.Ball(0.18f, Pink, 5).At(0.62f, -0.05f, -0.5f);
            })
            .Mirror();
    });
}

Shape Skull(Model& model) {
    return model.Group([&] {
        model.Ellipsoid({1, 0.85f, 0.7f}, White).At(0, 0.2f, 0);
        model.Box({1.15f, 0.65f, 1.1f}, White, 0.18f).At(0, -0.65f, -0.45f);
        model.Ellipsoid({0.28f, 0.32f, 0.15f}, Ink, 7).At(0.42f, 0.36f, -0.56f).Mirror();
        model.Ball(0.1f, Ink, 4).At(0.2f, -0.2f, -0.98f).Mirror();
        // Four teeth at x = -0.39, -0.13, 0.13 and 0.39, even about the middle.
        model.Spike({-0.39f, -0.6f, -0.85f}, {-0.39f, -1, -0.85f}, 0.13f, White).Repeat(4, {0.26f, 0, 0});
    });
}

Shape LongBone(Model& model, float length) {
    return model.Group([&] {
        model.Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.18f, Bone);
        // The knobs reach past the rod, so the whole bone measures length + 0.54.
        for (const float y : {-0.18f, 0.18f})
            model.Ball(0.27f, Bone, 5).At(length / 2, y, 0).Mirror();
    });
}

Shape Pennant(Model& model, float height, Color color) {
    return model.Group([&] {
        model.Cylinder(0.07f, height, Cream, 4);
        model.Ball(0.15f, Gold, 5).At(0, height, 0);
        model.Extrude({{0, -0.1f}, {1.5f, -0.55f}, {0, -0.95f}}, 0.05f, color).At(0, height, 0);
    });
}

Shape Bunting(Model& model, Vec3 from, Vec3 to, float sag, int flags) {
    constexpr std::array kColors{Red, Yellow, Blue, White, Green};
    std::vector<Vec3> string;
    for (int i = 0; i <= flags; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(flags);
        // The drop is a parabola that peaks at sag when t = 0.5: with four flags and a sag of 0.4
        // it runs 0, 0.3, 0.4, 0.3, 0. Zero flags would divide zero by zero.
        string.push_back(glm::mix(from, to, t) - Vec3(0, 4 * sag * t * (1 - t), 0));
    }
    return model.Group([&] {
        model.Tube(string, 0.04f, 0.04f, Cream, 3);
        for (std::size_t i = 1; i < string.size(); ++i) {
            const Vec3 tip = (string[i - 1] + string[i]) / 2.0f + Vec3(0, -0.65f, -0.25f);
            model.Face({string[i - 1], string[i], tip}, kColors[i % kColors.size()]).TwoSided();
        }
    });
}

Shape Lettering(Model& model, std::string_view word, Color color) {
    constexpr float kLetterWidth = 0.6f;
    constexpr float kGap = 0.34f;
    float pen = 0;
    Shape letters = model.Group([&] {
        for (const char letter : word) {
            float right = pen;
            const auto place = [&](Vec2 point) {
                // Captured by reference, so drawing the strokes leaves the letter's right edge
                // here for the pen to advance from.
                right = std::max(right, pen + point.x * kLetterWidth);
                return Vec3(pen + point.x * kLetterWidth, point.y - 0.5f, 0);
            };
            for (const Stroke& stroke : StrokesOf(letter))
                AddStroke(model, stroke, place, color);
            pen = right + kGap;
        }
    });
    // The last gap is not part of the word: "TI" ends with pen at 1.28, is 0.94 wide and shifts by
    // -0.47.
    return letters.At(-(pen - kGap) / 2, 0, 0);
}

} // namespace Content::Carvings
