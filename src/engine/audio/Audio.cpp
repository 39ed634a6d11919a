/*
 * Finds the run's speaker, updates it at the end of the frame and passes pauses on to it; it also
 * turns world points into the view of the listener enabled last.
 */
#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullSpeaker.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"

namespace Engine {

Audio::Audio() {
    Runtime::Current().On(Phase::EndOfFrame, [this] { GetSpeaker().Update(); });
    Runtime::Current().pauseChanged.Add([this](bool paused) { GetSpeaker().SetSuspended(paused); });
    // The event reports changes, so a run that is already paused has to be passed on here.
    GetSpeaker().SetSuspended(Runtime::Current().IsPaused());
}

Speaker& Audio::GetSpeaker() {
    Speaker* speaker = Runtime::Current().Find<Speaker>();
    return speaker ? *speaker : Runtime::Current().Provide<Speaker>(std::make_unique<NullSpeaker>());
}

void Audio::AddListener(AudioListener& listener) {
    listeners_.emplace_back(listener);
}

void Audio::RemoveListener(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

std::optional<Vec3> Audio::RelativeToListener(Vec3 point) const {
    if (listeners_.empty()) {
        return std::nullopt;
    }
    const Object& ear = listeners_.back()->GetObject();
    // Undoing the ear's rotation puts its right on x: an unturned ear at x 10 has a point at x 13
    // at x 3.
    return glm::inverse(ear.Rotation()) * (point - ear.Position());
}

} // namespace Engine
