#pragma once

#include "app/Prelude.h"
#include "app/Table.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TWGame {

/// The bus on which managers, views and dialogs tell each other about park events. A post calls every observer of its
/// name at once, in the order they registered. An exception from a handler ends the post and reaches the poster.
class NotificationCenter {
public:
    enum class Name {
        GroundUnlocked, ///< the ground id
        GroundUpgraded, ///< the ground id
        NestCompleted,  ///< the nest id
        ConstructionUnlockFinished,
        GroundWillUpgraded, ///< the ground id
        LevelUp,
        ConsFunctionCoinChanged,
        DinoUnlocked,
        DinoSettledNest, ///< the settled dinosaur
        BuffStatusChanged,
        DidEnterForeground,
        GuideTipUpdated, ///< nothing, or a text to show
        InitGroundLoaded,
        GuideFinishForNestOrResearchCenter,
        WharfUpgraded,  ///< the id of the visitor kind that the level unlocks
        NewGenerateNPC, ///< how many visitors have arrived, an int
        NPCLeft,
        FossilUnlocked,
        CosplayFinish,
        NestStarIncrease, ///< the nest id
        NPCVisitSpeedChanged,
        ParkSceneStartFinished,
    };

    /// A post's arguments. Any kind of text arrives as a std::string.
    struct Args : std::vector<std::any> {
        template <typename T = std::string>
        const T& Get(std::size_t index = 0) const {
            return std::any_cast<const T&>(at(index));
        }
    };

    using NotificationHandler0 = std::function<void()>;
    using NotificatonHandlerN = std::function<void(const Args&)>;

    static NotificationCenter& DefaultCenter() { return Service<NotificationCenter>(); }

    /// An observer keeps its first handler for a name. A handler must not add or remove observers of the name that is
    /// being posted: the post then throws.
    void AddObserver(const Tracked& observer, Name name, NotificationHandler0 handler);
    void AddObserver(const Tracked& observer, Name name, NotificatonHandlerN handler);
    void RemoveObserver(const Tracked& observer, Name name);

    template <typename... Values>
    void PostNotification(Name name, const Values&... values) {
        Args args;
        (args.push_back(Box(values)), ...);
        Post(name, args);
    }

private:
    struct Observers {
        Table<NotificatonHandlerN, const void*> handlers; ///< keyed by the identity of the observer's lifeline
        std::map<const void*, Lifeline> lives;
        int changes = 0;
    };

    template <typename T>
    static std::any Box(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string(value);
        else
            return value;
    }

    void Post(Name name, const Args& args);

    std::map<Name, std::shared_ptr<Observers>> notifications_;
};

using Notification = NotificationCenter::Name;

inline NotificationCenter& Bus() {
    return NotificationCenter::DefaultCenter();
}

} // namespace TWGame
