#pragma once

#include "app/Prelude.h"

#include <functional>

namespace TWGame {

/// The liner: it waits out at sea while the player is offered its party of tourists, and then either sails past the
/// main pier to land them or is sent away.
class LinerCall : public Component {
public:
    static constexpr float kStaySeconds = 10;

    Task<> Announce();
    /// Nothing happens unless a liner is waiting.
    void SailIn(std::function<void()> onDocked);
    void SendAway();
    /// From when it sets off for the pier until it has sailed out again.
    bool IsInFairway() const { return static_cast<bool>(sailing_); }

private:
    void OfferWithDialog();
    void OfferWithAd();

    Ref<Object> waiting_;
    Ref<Object> sailing_;
};

} // namespace TWGame
