#pragma once

#include "app/Prelude.h"

#include <optional>

namespace TWGame {

/// The guidance arrow, which travels with the avatar and shows the way to one place at a time.
class ArrowGuiderPresenter : public Component {
public:
    Ref<Object> arrow;               ///< on while it shows, and turned towards the target
    Ref<Object> arrowGuiderCollider; ///< stands on the target

    /// The one in the scene, or null.
    static ArrowGuiderPresenter* Find();

    void Show(Vec3 worldPosition);
    void TryDismiss();
    /// Draws the eye to where it points, as when it first showed; nothing while it does not show.
    void Beckon();

    /// Where it points, if it shows.
    std::optional<Vec3> Target() const;
};

} // namespace TWGame
