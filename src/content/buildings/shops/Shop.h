#pragma once

#include "content/buildings/parts/Fittings.h"
#include "content/buildings/parts/Style.h"

#include <string>

namespace Content::Buildings {

/// What is added to the stall as a shop is upgraded.
enum class Growth { Turrets, Tower, Wings, Tiers };

/// One kind of shop. At level 1 it is a stall with a yard; at level 2 it has grown sideways; at level 3 it has an upper
/// floor, flags and a carpet. On top stands a giant of what it sells, which grows with it.
struct ShopKind {
    std::string name;
    Region region;
    Style style;
    bool round;
    Growth growth;
    Color accent; ///< of the awning and the counter
    /// Builds the giant at any size, facing +z.
    void (*giant)(Model& model, int level);
    /// Builds what stands at a front corner of the plot, about 1.4 across.
    void (*display)(Model& model);
};

/// Registers the kind's three levels, as `name` + "_1" to "_3".
void AddShop(const ShopKind& kind);

} // namespace Content::Buildings
