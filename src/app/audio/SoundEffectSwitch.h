#pragma once

#include "app/Prelude.h"

namespace TWGame {

/// Keeps every audio source on its object muted while sound effects are off or an ad plays.
class SoundEffectSwitch : public Component {
private:
    void Awake() override;
    void SetMuted(bool muted) const;
};

} // namespace TWGame
