#pragma once

#include "engine/core/Event.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The steps of a frame, in order. FixedUpdate and Physics run once for every physics step that is due.
enum class Phase {
    Input,
    Dispatch, ///< work handed over by other threads, finished loads and requests
    Start,
    FixedUpdate,
    Physics,
    Update,
    Navigation,
    Timers,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Draw,
    EndOfFrame,
    Destruction,
    Count
};

/// The frame clock, in seconds. It stands still in the background.
struct FrameClock {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    double now = 0;
    float delta = 0; ///< of this frame, or kFixedStep during a physics step
    long frame = 0;
    double unsimulated = 0; ///< time that physics has yet to step through
};

/// One run of the game, from launch to quit. It steps the frame and owns every service, so nothing of a run outlives
/// it and a process can launch again. Only one exists at a time, and it belongs to the main thread.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    /// Runs one frame that took `seconds`. Does nothing in the background.
    void Step(double seconds);

    /// Calls `work` in that phase of every frame from now on. An exception that leaves it is logged.
    void On(Phase phase, std::function<void()> work);

    /// Goes to the background or comes back, raising `pauseChanged` and then, on the way out, `suspended`.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    const FrameClock& Clock() const { return clock_; }

    /// Makes `service` this run's T, in place of the one that would be default-constructed on first use.
    template <typename T, typename Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        Keep(SlotOf<T>(), std::shared_ptr<T>(std::move(service)));
        return provided;
    }

    /// This run's T, or null when nothing has provided or used one.
    template <typename T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    template <typename T>
    T& Get() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return Provide<T>(std::make_unique<T>());
        else
            ThrowMissing(typeid(T));
    }

    Event<bool> pauseChanged;
    Event<> suspended; ///< after the last handler of going to the background
    Event<> ending;    ///< at quit, while every service still stands

private:
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> service;
    };

    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Keep(std::size_t slot, std::shared_ptr<void> service);
    void Run(Phase phase);

    static inline Runtime* current_ = nullptr;

    FrameClock clock_;
    bool paused_ = false;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<std::size_t>(Phase::Count)> work_;
    std::vector<void*> slots_;
    std::vector<Owned> services_;
};

/// This run's one T, made on first use unless one was provided. Services end with the run: after every scene object,
/// and in the reverse order of their making. This stands in for all class-wide state.
template <typename T>
T& Service() {
    return Runtime::Current().Get<T>();
}

} // namespace Engine
