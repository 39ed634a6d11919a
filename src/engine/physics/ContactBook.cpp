/*
 * Compares the touches of this step with those of the last and queues the differences as news
 * before telling anyone. A listener may switch a collider off while it is being told, which leads
 * through Physics::Remove to Forget in the middle of the loop. So Forget marks news as withdrawn
 * and leaves the queue at its length.
 */
#include "engine/physics/ContactBook.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <utility>

namespace Engine {

void ContactBook::Report(std::vector<Touch> touches) {
    const auto holds = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::find(list, touch) != list.end();
    };
    for (const Touch& touch : touches_) {
        if (!holds(touches, touch)) {
            news_.push_back({Change::Exit, touch});
        }
    }
    for (const Touch& touch : touches) {
        news_.push_back({holds(touches_, touch) ? Change::Stay : Change::Enter, touch});
    }
    // The new list has to be in place before anyone is told, so that Forget drops touches from it
    // and not from the old one.
    touches_ = std::move(touches);

    for (const News& news : news_) {
        if (!news.withdrawn) {
            const auto [body, other] = news.touch;
            Tell(news.change, other->IsTrigger(), *body, *other);
            Tell(news.change, other->IsTrigger(), *other, *body);
        }
    }
    news_.clear();
}

void ContactBook::Forget(const Collider& collider) {
    const auto involves = [&collider](const Touch& touch) {
        return touch.body == &collider || touch.other == &collider;
    };
    // A collider that is switched off and on again between steps therefore gets a new enter for a
    // touch it already had.
    std::erase_if(touches_, involves);
    for (News& news : news_) {
        // An exit that has already happened is still owed.
        news.withdrawn = news.withdrawn || (news.change != Change::Exit && involves(news.touch));
    }
}

void ContactBook::Tell(Change change, bool isTrigger, Collider& listener, Collider& other) {
    listener.GetObject().Notify([&](Component& component) {
        switch (change) {
        case Change::Enter:
            return isTrigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter({other});
        case Change::Stay:
            return isTrigger ? component.OnTriggerStay(other) : component.OnCollisionStay({other});
        case Change::Exit:
            return isTrigger ? component.OnTriggerExit(other) : component.OnCollisionExit({other});
        }
    });
}

} // namespace Engine
