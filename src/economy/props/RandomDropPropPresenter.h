#pragma once

#include "app/Prelude.h"
#include "economy/props/PropModel.h"

namespace TWGame {

/// A prop in the park. When the avatar walks into it, the camera swoops down and the event dialog opens.
class RandomDropPropPresenter : public Component {
public:
    /// Acts once, and not while anything else holds the player's attention, such as another prop's dialog.
    void TriggerEntered();

    PropModel propModel;

private:
    void Start() override;

    bool isSetOff_ = false;
};

/// The volume under a prop.
class RandomDropPropTriggerPresenter : public Component {
private:
    void OnTriggerEnter(Collider&) override {
        GetObject().Ancestor(1).Require<RandomDropPropPresenter>().TriggerEntered();
    }
};

} // namespace TWGame
