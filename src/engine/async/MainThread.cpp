/*
 * Carries closures from other threads to the frame loop through a locked list.
 */
#include "engine/async/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <utility>

namespace Engine {

void MainThread::Queue::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    work_.push_back(std::move(work));
}

MainThread::MainThread() {
    Runtime::Current().On(Phase::Dispatch, [this] {
        for (const auto& work : TakeWork())
            Log::Guarded("work from another thread", work);
    });
}

std::vector<std::function<void()>> MainThread::TakeWork() {
    const std::scoped_lock lock(queue_->mutex_);
    // Emptied under the lock but run after it, so work may post more, which waits for the next
    // frame.
    return std::exchange(queue_->work_, {});
}

} // namespace Engine
