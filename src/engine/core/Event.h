#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order they were added. A handler may change the list, or destroy it: those
/// present when the event was raised are called.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { entries_.push_back(std::make_shared<Entry>(nullptr, Lifeline(), std::move(handler))); }

    /// Adds a handler that ends with its owner.
    void Add(const Tracked& owner, Handler handler) {
        std::erase_if(entries_, [](const auto& entry) { return entry->IsOrphan(); });
        entries_.push_back(std::make_shared<Entry>(&owner, owner.Life(), std::move(handler)));
    }

    void Remove(const Tracked& owner) {
        std::erase_if(entries_, [&owner](const auto& entry) { return entry->owner == &owner; });
    }

    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        for (const auto entries = entries_; const auto& entry : entries) {
            if (!entry->IsOrphan())
                entry->handler(args...);
        }
    }

private:
    struct Entry {
        const Tracked* owner;
        Lifeline life;
        Handler handler;

        bool IsOrphan() const { return owner && life.expired(); }
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

/// A value that tells its subscribers what it is now, and again whenever it changes.
template <typename T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    void Set(T value) {
        if (std::exchange(value_, value) != value)
            changed_(value);
    }

    void Subscribe(const Tracked& owner, std::function<void(T)> handler) {
        changed_.Add(owner, handler);
        handler(value_);
    }

private:
    T value_;
    Event<T> changed_;
};

} // namespace Engine
