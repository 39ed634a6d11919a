#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace TWGame {

/// On the avatar: shows a ground's second level as a ghost while the avatar is near its upgrade board.
class PreviewGroundLv2Presenter : public Component {
public:
    void OnTriggerEnter(Engine::Collider& volume) override;
    void OnTriggerExit(Engine::Collider& volume) override;
};

} // namespace TWGame
