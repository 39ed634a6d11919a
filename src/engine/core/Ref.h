#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Tells whether something still lives, without keeping it alive.
using Lifeline = std::weak_ptr<const void>;

/// The base of everything that a Ref can point to and that can own timers, tasks and tweens: objects, components and
/// the game's managers.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline Life() const { return life_; }
    bool IsAlive() const { return life_ != nullptr; }

protected:
    ~Tracked() = default;

    /// Empties every Ref to this ahead of the destructor.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Thrown when an empty Ref is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A checked handle. It reads as empty once its target has been destroyed, and using an empty one throws.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.Life()) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}

    template <typename Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }

    T& operator*() const {
        if (life_.expired())
            ThrowEmptyRef(typeid(T*));
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return life_.expired(); }

private:
    T* target_ = nullptr;
    Lifeline life_;
};

} // namespace Engine
