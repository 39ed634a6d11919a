#pragma once

#include "app/Prelude.h"

namespace ZOLT::Game::PlayRoom {

/// On the volume before a bank's door, a grandchild of the bank: tells the bank when the avatar steps in or out.
class BankTriggerPresenter : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace ZOLT::Game::PlayRoom
