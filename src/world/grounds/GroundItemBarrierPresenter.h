#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace TWGame {

/// Takes down the fences between the grounds of one nest as the grounds behind them reach their second level.
class GroundItemBarrierPresenter : public Component {
public:
    struct Barrier {
        Ref<Object> fence;
        std::string hideGid;
    };

    std::vector<Barrier> barriers;

    void Start() override;
    void TryHideAllTmpBarriers();
};

} // namespace TWGame
