#pragma once

#include "app/Prelude.h"

namespace TWGame {

class RelicPresenter;

/// The volume round a relic, in which the avatar digs unless it is in a costume.
class RelicTrigger : public Component {
public:
    Ref<RelicPresenter> relic;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace TWGame
