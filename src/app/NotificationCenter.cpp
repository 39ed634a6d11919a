/*
 * Keeps, for each name, a list of observers with their handlers and lifelines, and calls the
 * handlers during Post. An observer is known by its lifeline, so one destroyed without
 * RemoveObserver is noticed, logged and dropped at the next complete post. The changes counter
 * ties the methods together: adding and removing raise it, and Post throws when it moves under a
 * running loop.
 */
#include "app/NotificationCenter.h"

#include <array>
#include <stdexcept>

namespace TWGame {
namespace {

// Indexed by the enum's value, so the order must match it. The assertion checks only the count, 22
// names for a last value of 21; two swapped names would pass it.
constexpr std::array kNames = {"GroundUnlocked",
                               "GroundUpgraded",
                               "NestCompleted",
                               "ConstructionUnlockFinished",
                               "GroundWillUpgraded",
                               "LevelUp",
                               "ConsFunctionCoinChanged",
                               "DinoUnlocked",
                               "DinoSettledNest",
                               "BuffStatusChanged",
                               "DidEnterForeground",
                               "GuideTipUpdated",
                               "InitGroundLoaded",
                               "GuideFinishForNestOrResearchCenter",
                               "WharfUpgraded",
                               "NewGenerateNPC",
                               "NPCLeft",
                               "FossilUnlocked",
                               "CosplayFinish",
                               "NestStarIncrease",
                               "NPCVisitSpeedChanged",
                               "ParkSceneStartFinished"};
static_assert(kNames.size() == static_cast<std::size_t>(Notification::ParkSceneStartFinished) + 1);

void LogDestroyed(Notification name, std::string_view what) {
    Log::Error("Opps! Receive notification '{}', but {} has been destroyed ", kNames[static_cast<std::size_t>(name)],
               what);
}

// Unlike the observer's address, this is not given to a newcomer while the bus still remembers the observer.
const void* IdentityOf(const Tracked& observer) {
    return observer.Life().lock().get();
}

} // namespace

void NotificationCenter::AddObserver(const Tracked& observer, Name name, NotificationHandler0 handler) {
    NotificatonHandlerN adapted;
    // An empty handler is passed on empty, so that Post can log it; wrapped in the lambda it would
    // look callable and throw when called.
    if (handler)
        adapted = [handler = std::move(handler)](const Args&) { handler(); };
    AddObserver(observer, name, std::move(adapted));
}

void NotificationCenter::AddObserver(const Tracked& observer, Name name, NotificatonHandlerN handler) {
    if (!observer.IsAlive()) {
        Log::Info("Null observer specified for notification in AddObserver.");
        return;
    }
    auto& observers = notifications_[name];
    if (!observers)
        observers = std::make_shared<Observers>();
    // A repeated registration fails to insert here: the first handler stays and changes does not
    // move, so even a running post is not disturbed.
    if (observers->lives.emplace(IdentityOf(observer), observer.Life()).second) {
        observers->handlers[IdentityOf(observer)] = std::move(handler);
        ++observers->changes;
    }
}

void NotificationCenter::RemoveObserver(const Tracked& observer, Name name) {
    const auto found = notifications_.find(name);
    if (found == notifications_.end()) {
        Log::Warning("No need to remove notification not exist");
        return;
    }
    Observers& observers = *found->second;
    if (observers.handlers.erase(IdentityOf(observer))) {
        observers.lives.erase(IdentityOf(observer));
        ++observers.changes;
    }
    if (observers.handlers.empty())
        notifications_.erase(found);
}

void NotificationCenter::Post(Name name, const Args& args) {
    const auto found = notifications_.find(name);
    if (found == notifications_.end())
        return;
    // Holding the list keeps it alive if a handler removes the last observer, which erases the
    // map's entry.
    const std::shared_ptr<Observers> observers = found->second;
    const int changes = observers->changes;

    std::vector<const void*> observersToRemove;
    // Each handler is copied, since it may remove itself.
    for (auto [observer, handler] : observers->handlers) { // NOLINT(performance-for-range-copy)
        if (observers->lives.at(observer).expired()) {
            LogDestroyed(name, "observer");
            observersToRemove.push_back(observer);
        } else if (!handler) {
            LogDestroyed(name, "handler");
        } else {
            handler(args);
        }
        // Checked after each observer: if A, B and C have just registered, changes is 3; B
        // removing itself makes it 4, and the post throws before C is called.
        if (observers->changes != changes)
            throw std::logic_error("Collection was modified: an observer came or went while its name was posted");
    }
    // Erased after the loop, so that the table does not change while it is walked. If the post
    // throws, the dead observers stay until a later one.
    for (const void* observer : observersToRemove) {
        observers->handlers.erase(observer);
        observers->lives.erase(observer);
    }
}

} // namespace TWGame
