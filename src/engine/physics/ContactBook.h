#pragma once

#include <vector>

namespace Engine {

class Collider;

// Remembers who touched whom in the last physics step, and turns the difference to this step into events for the
// components of both objects.
class ContactBook {
public:
    struct Touch {
        Collider* body;
        Collider* other;
        bool operator==(const Touch&) const = default;
    };

    // Delivers the exits, then the enters and stays in the order of `touches`.
    void Report(std::vector<Touch> touches);

    // Drops the touches of a collider that is going away, without an exit.
    void Forget(const Collider& collider);

private:
    enum class Change { Enter, Stay, Exit };

    struct News {
        Change change;
        Touch touch;
        bool withdrawn = false;
    };

    static void Tell(Change change, bool isTrigger, Collider& listener, Collider& other);

    std::vector<Touch> touches_;
    std::vector<News> news_;
};

} // namespace Engine
