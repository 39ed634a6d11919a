#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace TWGame {

/// A dictionary that keeps its entries in the order they were added, except that a new entry takes the most recently
/// freed place. Many rules break ties by this order. A value stays where it is in memory until it is removed.
template <typename Value, typename Key = std::string>
class Table {
    using Entry = std::pair<Key, Value>;
    using Slots = std::deque<std::optional<Entry>>;

    template <typename Owner>
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Owner& slots, std::size_t index) : slots_(&slots), index_(index) { SkipFree(); }

        auto& operator*() const { return *(*slots_)[index_]; }
        auto* operator->() const { return &**this; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            ++index_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, Iterator(*slots_, index_ + 1)); }

    private:
        void SkipFree() {
            while (index_ < slots_->size() && !(*slots_)[index_])
                ++index_;
            if (index_ >= slots_->size())
                index_ = kEnd;
        }

        Owner* slots_ = nullptr;
        std::size_t index_ = kEnd;
    };

public:
    using mapped_type = Value;

    auto begin() { return Iterator<Slots>(slots_, 0); }
    auto end() { return Iterator<Slots>(slots_, kEnd); }
    auto begin() const { return Iterator<const Slots>(slots_, 0); }
    auto end() const { return Iterator<const Slots>(slots_, kEnd); }

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    bool contains(const auto& key) const { return places_.contains(key); }
    void clear() { *this = {}; }

    /// The value under `key`, or null.
    const Value* Find(const auto& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &slots_[place->second]->second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& at(const auto& key) const {
        if (const Value* value = Find(key))
            return *value;
        if constexpr (std::is_same_v<Key, std::string>)
            throw std::out_of_range("no entry \"" + std::string(key) + "\"");
        throw std::out_of_range("no such entry");
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// The value under `key`, added as a default one if there is none.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        if (freed_.empty()) {
            freed_.push_back(slots_.size());
            slots_.emplace_back();
        }
        const std::size_t place = places_[key] = freed_.back();
        freed_.pop_back();
        return slots_[place].emplace(std::piecewise_construct, std::tuple(key), std::tuple()).second;
    }

    /// Tells whether there was such an entry.
    bool erase(const auto& key) {
        const auto place = places_.find(key);
        if (place == places_.end())
            return false;
        freed_.push_back(place->second);
        places_.erase(place);
        slots_[freed_.back()].reset();
        return true;
    }

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

    Slots slots_;
    std::map<Key, std::size_t, std::less<>> places_;
    std::vector<std::size_t> freed_;
};

} // namespace TWGame
