#pragma once

#include "app/Prelude.h"

namespace ZOLT::TWGame::PlayRoom {

/// On the avatar: tells the view of an unlocked building when the avatar enters or leaves its info trigger or its
/// interaction trigger. Those volumes are tagged, and are grandchildren of the building's object.
class ConsFunctionDisplayPresenter : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace ZOLT::TWGame::PlayRoom
