#pragma once

#include "engine/core/Ref.h"
#include "platform/AdEvent.h"

#include <functional>
#include <string>

namespace Platform {

/// What the two local ad kits share: a network that answers after a moment, knows only the unit ids of the settings,
/// and shows an AdCard. Its fields make it misbehave.
class LocalAdNetwork {
public:
    using Report = std::function<void(AdEvent, const std::string& message)>;

    enum class Fault { None, FailsToLoad, NeverAnswers, FailsToPlay, NeverCloses };

    Fault fault = Fault::None;
    double loadSeconds = 0.5;

    /// Each reports for as long as `owner` lives.
    void Load(const Engine::Tracked& owner, const std::string& unitId, Report report) const;
    void Play(const Engine::Tracked& owner, AdFormat format, Report report) const;
};

} // namespace Platform
