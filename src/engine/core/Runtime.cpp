/*
 * Drives the game frame by frame: Step advances the clock, then runs the work registered through
 * On, phase by phase. Services are owned in the order they were kept, while slots_ finds the
 * current one by number. Just one Runtime can exist at a time, published through current_.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Engine {

Runtime::Runtime() {
    if (current_)
        throw std::logic_error("a game is already running in this process");
    current_ = this;
}

Runtime::~Runtime() {
    Log::Guarded("quitting", ending);
    while (!services_.empty()) {
        Owned last = std::move(services_.back());
        services_.pop_back();
        // A later service may have taken over the slot, so it is cleared only if it still points
        // to this one. That happens after the reset, so the slot stays filled while the destructor
        // runs.
        const bool isCurrent = slots_[last.slot] == last.service.get();
        last.service.reset();
        if (isCurrent)
            slots_[last.slot] = nullptr;
    }
    work_ = {};
    current_ = nullptr;
}

void Runtime::Step(double seconds) {
    if (paused_)
        return;
    seconds = std::clamp<double>(seconds, 0, FrameClock::kLongestFrame);
    clock_.now += seconds;
    clock_.delta = static_cast<float>(seconds);
    ++clock_.frame;

    Run(Phase::Input);
    Run(Phase::Dispatch);
    Run(Phase::Start);

    clock_.delta = FrameClock::kFixedStep;
    // Takes whole fixed steps out of the saved-up time and leaves the rest for later frames: if
    // the step were 0.02, 0.05 seconds would give two steps and carry over 0.01.
    for (clock_.unsimulated += seconds; clock_.unsimulated >= FrameClock::kFixedStep;) {
        clock_.unsimulated -= FrameClock::kFixedStep;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    clock_.delta = static_cast<float>(seconds);

    for (int phase = static_cast<int>(Phase::Update); phase < static_cast<int>(Phase::Count); ++phase)
        Run(static_cast<Phase>(phase));
}

void Runtime::On(Phase phase, std::function<void()> work) {
    // Held by pointer, so a function that is running stays where it is when the list grows under
    // it.
    work_[static_cast<std::size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused)
        return;
    Log::Guarded("a change of focus", [&] { pauseChanged(paused); });
    if (paused)
        Log::Guarded("going to the background", suspended);
}

std::size_t Runtime::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void Runtime::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides " + TypeName(type));
}

void Runtime::Keep(std::size_t slot, std::shared_ptr<void> service) {
    slots_.resize(std::max(slots_.size(), slot + 1));
    slots_[slot] = service.get();
    services_.push_back({slot, std::move(service)});
}

void Runtime::Run(Phase phase) {
    // By index: a service that is first used here adds its own work to the list.
    const auto& work = work_[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < work.size(); ++i)
        Log::Guarded("the frame", *work[i]);
}

} // namespace Engine
