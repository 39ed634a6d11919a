#pragma once

#include "content/dinos/models/anatomy/Physique.h"
#include "content/dinos/models/anatomy/Spine.h"

#include <functional>

namespace Content::Dinos {

/// A row of ornaments along the body, between two stations of the spine.
struct Row {
    float from;
    float to;
    int count;
    float around = 0;     ///< degrees down the flank; anything but 0 makes a row on each side
    float endScale = 1;   ///< size of the first and the last, against 1 in the middle
    float upright = 0.6f; ///< 0 follows every slope of the skin, 1 stands straight up whatever the slope
};

/// An animal in the making. It starts as a skinned and jointed body with a head; a species then gives it limbs
/// (Limbs.h) and the ornaments that it is known by (Ornaments.h).
class Animal {
public:
    explicit Animal(const Physique& physique);

    /// Adds what `build` makes to the head. Its origin is the middle of the skull, and z runs along the snout.
    Shape OnHead(const std::function<void()>& build);
    /// The same, but moving with the lower jaw.
    Shape OnJaw(const std::function<void()>& build);
    /// Adds what `build` makes, with its origin on the spine at a station.
    Shape OnSpine(float station, const std::function<void()>& build);
    /// Stands what `build` makes on the skin, once for each place in the row.
    void Along(const Row& row, const std::function<void()>& build);

    /// From the head's space to the model's.
    Engine::Mat4 HeadFrame() const;

    const Physique physique;
    const Spine spine;
    Model model;

private:
    void AddSkin();
    void AddSpots();
};

} // namespace Content::Dinos
