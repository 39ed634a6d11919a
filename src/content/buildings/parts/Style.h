#pragma once

#include "content/kit/Model.h"

namespace Content::Buildings {

enum class Cladding { Plaster, Boards, Bamboo, Timber, Masonry };

enum class RoofForm { Tent, Terrace, Tiles, Dome, Barrel, Gable, Thatch, Leaves, Pagoda, Mansard, Battlements };

/// What a building is made of.
struct Style {
    Cladding cladding;
    Color wall;
    Color trim; ///< posts, beams and frames
    RoofForm roofForm;
    Color roof;
    Color stripe; ///< the roof's second colour
};

/// One room's worth of a building: a box, or an eight-sided drum. Its front faces +z.
struct Block {
    Vec3 foot; ///< the middle of its floor
    Vec3 size;
    bool round = false;

    Vec3 Top() const { return foot + Vec3(0, size.y, 0); }
    /// The middle of the foot of its front wall.
    Vec3 Front() const { return foot + Vec3(0, 0, size.z / 2); }
};

/// Paints a lathe's or a loft's sides in two colours by turns.
inline LoftPainter Striped(Color first, Color second) {
    return [=](int, int side) { return side % 2 == 0 ? first : second; };
}

/// Paints its bands in these colours, over and over.
inline LoftPainter Banded(std::vector<Color> colors) {
    return [colors = std::move(colors)](int band, int) { return colors[band % colors.size()]; };
}

} // namespace Content::Buildings
