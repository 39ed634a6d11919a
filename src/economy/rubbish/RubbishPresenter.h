#pragma once

#include "app/Prelude.h"

namespace TWGame {

/// A piece of litter, which takes one of twelve looks.
class RubbishPresenter : public Component {
public:
    void PlayerRecycled();

private:
    void Start() override;
};

/// The volume under a piece of litter.
class RubbishTriggerPresenter : public Component {
private:
    void OnTriggerEnter(Collider&) override { GetObject().Ancestor(1).Require<RubbishPresenter>().PlayerRecycled(); }
};

} // namespace TWGame
