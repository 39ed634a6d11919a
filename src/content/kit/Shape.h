#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace Content {

class Model;

/// A triangle as a painter sees it.
struct Facet {
    Engine::Vec3 center;
    Engine::Vec3 normal;
    Engine::Color color;
};

/// The triangles that were last added to a model. Its calls chain and take effect in the order they are written, each
/// about the model's origin, so a shape is usually scaled, then turned, then put in place, then repeated. A shape is
/// spent as soon as anything else is added to its model: do not keep one.
class Shape {
public:
    Shape(Model& model, std::size_t firstTriangle) : model_(model), first_(firstTriangle) {}

    Shape& At(float x, float y, float z) { return At({x, y, z}); }
    Shape& At(Engine::Vec3 offset);
    /// Euler degrees, as for an object: z, then x, then y.
    Shape& Turn(float x, float y, float z);
    /// Tips the shape so that its y axis points along `direction`.
    Shape& Aim(Engine::Vec3 direction);
    Shape& Scale(float factor) { return Scale(factor, factor, factor); }
    Shape& Scale(float x, float y, float z);
    Shape& Transform(const Engine::Mat4& matrix);
    /// Narrows the shape from full width at its bottom to `topScale` of it at its top.
    Shape& Taper(float topScale);
    /// Nudges every corner by up to `amount` without opening a crack: rocks, bushes, heaps.
    Shape& Roughen(float amount, int seed = 0);
    Shape& Warp(const std::function<Engine::Vec3(Engine::Vec3)>& move);

    /// Adds the reflection across x = 0. What was on a paired joint goes onto its twin.
    Shape& Mirror();
    /// Adds the reflection across z = 0.
    Shape& MirrorZ();
    /// Makes `count` in all, each `step` on from the last.
    Shape& Repeat(int count, Engine::Vec3 step);
    /// Makes `count` in all, evenly spaced round an axis through the origin.
    Shape& Around(int count, Engine::Vec3 axis = {0, 1, 0});
    /// Adds the back of every triangle: leaves, flags, sails.
    Shape& TwoSided();

    Shape& Paint(Engine::Color color);
    Shape& Paint(const std::function<Engine::Color(const Facet&)>& painter);
    /// Paints what faces up: grass on a rock, snow on a roof.
    Shape& Top(Engine::Color color);
    /// Lightens or darkens each facet by up to `amount` (0.05 is plenty), so that a large surface is not dull.
    Shape& Dapple(float amount, int seed = 0);

    /// Binds the shape to a joint of its model. Corners that a loft has already bound stay as they are.
    Shape& On(std::string_view joint);

private:
    Shape& Copy(int copies, const std::function<Engine::Mat4(int)>& placeOf);

    Model& model_;
    std::size_t first_;
};

} // namespace Content
