/*
 * Steps the motions that stand on their own once per `Tweens` phase, then drops those that have
 * ended or been adopted. Killing only marks a motion, so the list never shrinks while it is being
 * walked.
 */
#include "engine/tween/TweenRunner.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

TweenRunner::TweenRunner() {
    Runtime::Current().On(Phase::Tweens, [this] { Step(Time::Delta()); });
}

void TweenRunner::Add(std::shared_ptr<Motion> motion) {
    motions_.push_back(std::move(motion));
}

void TweenRunner::KillAll(const Object& owner) {
    for (const auto& motion : motions_) {
        // An adopted step is left to the sequence that plays it.
        if (motion->Owner() == &owner && !motion->adopted) {
            motion->Kill();
        }
    }
}

void TweenRunner::Step(float seconds) {
    // What a callback starts begins in the next frame.
    const std::size_t count = motions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the motion, not to its place in the list, which may be reallocated when a
        // callback adds a tween.
        Motion& motion = *motions_[i];
        if (motion.adopted || motion.paused || !motion.IsActive()) {
            continue;
        }
        try {
            motion.Advance(seconds);
        } catch (const std::exception& error) {
            Log::Exception(motion.Owner()->Name(), error);
            // Otherwise the same error could come back every frame.
            motion.Kill();
        }
    }
    std::erase_if(motions_, [](const auto& motion) { return motion->adopted || !motion->IsActive(); });
}

} // namespace Engine
