#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Engine {

class Component;
class Object;

/// What awaiting a task throws when that task was stopped, or its owner went away.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("the task was cancelled") {}
};

/// The life of one coroutine or promise, shared by its frame, its handles and whatever it waits for. Only Task.h and
/// new kinds of awaitable need this.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a failure that nobody awaited.
    ~TaskState();

    void Begin(std::coroutine_handle<> frame);
    void BindTo(const Tracked& owner) { owner_ = owner.Life(); }
    /// Also ends the task when the component's object stops being active.
    void BindToActivity(const Component& host);

    bool IsDone() const { return done_; }

    /// Continues the coroutine, or cancels it if it may no longer run.
    void Resume();
    /// Has the coroutine continued in the first frame after this one in which `isReady` holds.
    void ResumeWhen(std::function<bool()> isReady);
    void ResumeAfter(TaskState& awaited);

    void Fail(std::exception_ptr error) { error_ = std::move(error); }
    /// Marks it done, frees its frame and continues whoever awaits it.
    void Finish();
    void Cancel();
    void RethrowFailure();

private:
    friend class TaskScheduler;

    bool MayRun() const;
    void FreeFrame();

    std::coroutine_handle<> frame_;
    std::shared_ptr<TaskState> awaiter_;
    std::exception_ptr error_;
    std::optional<Lifeline> owner_;
    const Object* host_ = nullptr;
    std::uint32_t hostDeactivations_ = 0;
    bool suspended_ = false;
    bool stopRequested_ = false;
    bool failureSeen_ = false;
    bool done_ = false;
};

} // namespace Engine
