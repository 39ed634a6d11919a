#pragma once

#include "app/Prelude.h"
#include "engine/tween/Sequence.h"

namespace TWGame {

struct DinoMetadataModel;

/// A pedestal in a dialog, on which a dinosaur spins into view and growls. Every size of dinosaur is shown equally
/// large. The pedestal's own z axis is what points up on the screen.
class DinoPedestalPresenter : public Component {
public:
    /// How whatever stands upright on it is turned.
    static constexpr Vec3 kUprightEuler{-90, 0, 180};

    /// Replaces the dinosaur.
    void Place(const DinoMetadataModel& species);
    /// Shrinks the pedestal to nothing, and lets it grow and turn as the next step of the sequence.
    void AppendEntrance(Sequence& sequence) const;

private:
    Ref<Object> dino_;
};

} // namespace TWGame
