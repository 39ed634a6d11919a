/*
 * Resumes suspended coroutines and ends those whose owner or host has gone. A task waits in one of
 * two ways: ResumeWhen queues a condition for Poll, while ResumeAfter stores the waiter in the
 * awaited task, whose Finish resumes it. Cancel goes through Finish too, so a waiter that may
 * still run meets the cancellation as an exception. Sweep also reaches tasks that wait for another
 * task and so have no condition to poll.
 */
#include "engine/async/TaskState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <utility>
#include <vector>

namespace Engine {

/// Holds every unfinished coroutine, wakes those that wait for a frame, and frees the rest at quit.
class TaskScheduler {
public:
    struct Wait {
        std::shared_ptr<TaskState> task;
        std::function<bool()> isReady;
        long since;
    };

    TaskScheduler() {
        Runtime::Current().On(Phase::Routines, [this] { Poll(); });
        Runtime::Current().On(Phase::EndOfFrame, [this] { Sweep(); });
        Runtime::Current().ending.Add([this] { FreeAll(); });
    }

    ~TaskScheduler() { FreeAll(); }

    std::vector<std::shared_ptr<TaskState>> unfinished;
    std::vector<Wait> waits;

private:
    void Poll() {
        // The list is taken out first, because resumed tasks add new waits while this loop runs.
        for (Wait& wait : std::exchange(waits, {})) {
            if (wait.task->IsDone())
                continue;
            try {
                // A wait made in this frame is held back, so even Seconds(0) lasts until the next;
                // a task that may not run goes to Resume, which cancels it.
                if (wait.task->MayRun() && (wait.since == Time::Frame() || !wait.isReady()))
                    waits.push_back(std::move(wait));
                else
                    wait.task->Resume();
            } catch (const std::exception& error) {
                Log::Exception("a task's condition", error);
                wait.task->Cancel();
            }
        }
    }

    void Sweep() {
        // By index and with a copied pointer, since Cancel can resume a waiter that starts
        // coroutines and so grows the list.
        for (std::size_t i = 0; i < unfinished.size(); ++i) {
            if (const auto task = unfinished[i]; !task->MayRun())
                task->Cancel();
        }
        std::erase_if(unfinished, [](const auto& task) { return task->IsDone(); });
    }

    void FreeAll() {
        for (const auto& task : std::exchange(unfinished, {})) {
            // Marked done and cut from its waiter first, so freeing the frame does not resume that
            // waiter.
            task->done_ = true;
            task->awaiter_.reset();
            task->FreeFrame();
        }
    }
};

TaskState::~TaskState() {
    if (error_ && !failureSeen_) {
        try {
            std::rethrow_exception(error_);
        } catch (const CancelledError&) { // NOLINT(bugprone-empty-catch)
            // Ending with what it awaited is no failure.
        } catch (const std::exception& error) {
            Log::Exception("a task", error);
        }
    }
}

void TaskState::Begin(std::coroutine_handle<> frame) {
    frame_ = frame;
    Service<TaskScheduler>().unfinished.push_back(shared_from_this());
}

void TaskState::BindToActivity(const Component& host) {
    host_ = &host.GetObject();
    // The count gives away a host that was switched off and on again between two checks.
    hostDeactivations_ = host_->Deactivations();
}

bool TaskState::MayRun() const {
    if (stopRequested_ || (owner_ && owner_->expired()))
        return false;
    return !host_ || (host_->IsActive() && host_->Deactivations() == hostDeactivations_);
}

void TaskState::Resume() {
    if (done_)
        return;
    if (!MayRun())
        return Cancel();
    const auto keepAlive = shared_from_this();
    suspended_ = false;
    frame_.resume();
}

void TaskState::ResumeWhen(std::function<bool()> isReady) {
    suspended_ = true;
    Service<TaskScheduler>().waits.push_back({shared_from_this(), std::move(isReady), Time::Frame()});
}

void TaskState::ResumeAfter(TaskState& awaited) {
    if (awaited.awaiter_)
        throw std::logic_error("a task can be awaited only once at a time");
    suspended_ = true;
    awaited.awaiter_ = shared_from_this();
}

void TaskState::Finish() {
    // Freeing the frame destroys the promise, which may hold the last reference to this state.
    const auto keepAlive = shared_from_this();
    done_ = true;
    FreeFrame();
    if (const auto awaiter = std::exchange(awaiter_, nullptr))
        awaiter->Resume();
}

void TaskState::Cancel() {
    stopRequested_ = true;
    // A coroutine that stops itself runs on to its next wait.
    if (done_ || (frame_ && !suspended_))
        return;
    // A Promise's task has no frame, so it gets here whether or not it is marked as suspended.
    error_ = std::make_exception_ptr(CancelledError());
    Finish();
}

void TaskState::RethrowFailure() {
    failureSeen_ = true;
    if (error_)
        std::rethrow_exception(error_);
}

void TaskState::FreeFrame() {
    if (const auto frame = std::exchange(frame_, nullptr))
        frame.destroy();
}

} // namespace Engine
