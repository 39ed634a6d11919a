#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Speaker.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioListener;

/// What all audio sources share: the run's speaker, which it keeps going and holds in the background, and the
/// listeners.
class Audio {
public:
    Audio();

    /// The speaker that was provided, or else a `NullSpeaker`.
    Speaker& GetSpeaker();

    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    /// A point of the world as seen from the listener; none without one.
    std::optional<Vec3> RelativeToListener(Vec3 point) const;

private:
    std::vector<Ref<AudioListener>> listeners_;
};

} // namespace Engine
