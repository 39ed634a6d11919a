#pragma once

#include "app/Prelude.h"
#include "engine/render/Sprite.h"

namespace TWGame {

/// On the template of a flying piece: the picture that takes over from the model when it leaves the park for the HUD.
/// A template without one is shown by a picture of its model.
class CollectionPiece : public Component {
public:
    SpritePtr sprite;
};

} // namespace TWGame
