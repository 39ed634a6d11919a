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

    /// Each replaces what stands on it.
    void Place(const DinoMetadataModel& species);
    Object& PlaceModel(std::string_view key);
    /// Shrinks the pedestal to nothing, and lets it grow and turn as the next step of the sequence.
    void AppendEntrance(Sequence& sequence) const;

private:
    Ref<Object> model_;
};

} // namespace TWGame
