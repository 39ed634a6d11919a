#pragma once

#include "engine/async/TaskState.h"
#include "engine/scene/Component.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// Coroutines. One starts at once and goes on whether or not its handle is kept; a failure that nobody awaits is logged.
// If it is a member of something Tracked, or takes that as its first argument, it ends with that owner. It takes its
// other arguments by value, and a capturing lambda is never a coroutine.
namespace Engine {

template <typename T>
struct TaskResult final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <typename T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}

    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

/// A coroutine's handle. Awaiting it gives its result or throws its failure.
template <typename T = void, bool EndsWhenInactive = false>
class Task {
public:
    struct promise_type : TaskReturn<T> {
        promise_type() { static_assert(!EndsWhenInactive, "a routine belongs to a component"); }

        template <typename First, typename... Rest>
        explicit promise_type([[maybe_unused]] First& first, Rest&...) {
            if constexpr (std::is_base_of_v<Tracked, First>)
                this->state->BindTo(first);
            if constexpr (EndsWhenInactive)
                this->state->BindToActivity(first);
        }

        Task get_return_object() {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }

        std::suspend_never initial_suspend() { return {}; }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }

        auto final_suspend() noexcept {
            struct Finisher : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
                    frame.promise().state->Finish();
                }
            };
            return Finisher{};
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : state_(std::move(state)) {}

    bool IsRunning() const { return state_ && !state_->IsDone(); }

    /// Ends the coroutine where it waits.
    void Stop() const {
        if (state_)
            state_->Cancel();
    }

    /// The result of a task that is done.
    T Result() const {
        state_->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(state_->value.value());
    }

    bool await_ready() const { return !IsRunning(); }
    T await_resume() const { return Result(); }

    template <typename Awaiter>
    void await_suspend(std::coroutine_handle<Awaiter> awaiter) const {
        awaiter.promise().state->ResumeAfter(*state_);
    }

private:
    std::shared_ptr<TaskResult<T>> state_;
};

/// A frame-driven coroutine of a component, which also ends when the component's object stops being active.
using Routine = Task<void, true>;

/// A result that a callback will supply later, on the main thread. Only the first answer counts.
template <typename T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    template <typename... Value>
    void Resolve(Value&&... value) const {
        if (state_->IsDone())
            return;
        state_->value.emplace(std::forward<Value>(value)...);
        state_->Finish();
    }

private:
    std::shared_ptr<TaskResult<T>> state_ = std::make_shared<TaskResult<T>>();
};

/// What the waits below return, to be awaited.
struct [[nodiscard]] FrameWait {
    std::function<bool()> isReady;
    bool skip = false;

    bool await_ready() const { return skip; }
    void await_resume() const {}

    template <typename Awaiter>
    void await_suspend(std::coroutine_handle<Awaiter> awaiter) {
        awaiter.promise().state->ResumeWhen(std::move(isReady));
    }
};

FrameWait NextFrame();
/// At least one.
FrameWait Frames(int count);
/// On the frame clock, and at least one frame.
FrameWait Seconds(double seconds);
/// Does not wait if the condition holds already; else asks once a frame.
FrameWait Until(std::function<bool()> condition);

} // namespace Engine
