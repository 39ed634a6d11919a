// EveryKey.json is a saved game that holds every key, with lists and records written out in place of their texts.
//
// Each key in turn is damaged in each of the ways of kDamages, and the game launched from it. After each launch every
// check of kChecks must hold. A new way to damage a save belongs in kDamages, a new promise about a damaged one in
// kChecks.
#include "app/GameCenter.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"
#include "visitors/wharves/WharfManager.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using namespace Engine;
using TWGame::Park;

template <typename T>
using Limits = std::numeric_limits<T>;

/// As the store gives it back: an integer beyond the kind of its column comes as its text.
Prefs::Value AsStored(const Json& value) {
    if (value.is_number_integer())
        return std::in_range<int>(value.get<std::int64_t>()) ? Prefs::Value(value.get<int>()) : value.dump();
    if (value.is_number())
        return value.get<float>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json WithNumbers(Json value, int number, std::int64_t longNumber) {
    if (value.is_structured()) {
        for (Json& member : value)
            member = WithNumbers(member, number, longNumber);
        return value;
    }
    if (value.is_string() && value.get<std::string>().find_first_not_of("0123456789") == std::string::npos)
        return std::to_string(longNumber);
    if (value.is_number_float())
        return static_cast<float>(number) * 1e28f;
    if (value.is_number())
        return value.get<std::int64_t>() > Limits<int>::max() ? Json(longNumber) : Json(number);
    return value;
}

Json WithUnknownNames(Json value) {
    if (value.is_structured()) {
        for (Json& member : value)
            member = member.is_string() ? Json("unheard of") : WithUnknownNames(member);
    }
    if (value.is_object() && !value.empty())
        value["unheard of"] = Json(value.front());
    return value;
}

/// Every member name with one letter in another case, as a flipped bit leaves it.
Json WithFlippedLetters(const Json& value) {
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& element : value)
            list.push_back(WithFlippedLetters(element));
        return list;
    }
    if (!value.is_object())
        return value;
    Json object = Json::object();
    for (const auto& [name, member] : value.items()) {
        std::string flipped = name;
        if (const auto letter = flipped.find_first_of("abcdefghijklmnopqrstuvwxyz", 1); letter != flipped.npos)
            flipped[letter] = static_cast<char>(flipped[letter] - 'a' + 'A');
        object[flipped] = WithFlippedLetters(member);
    }
    return object;
}

Json CutShort(Json value) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    return value.is_number() ? value : Json(text.substr(0, text.size() / 2));
}

struct Damage {
    const char* name;
    Json (*apply)(Json value); ///< gives the value back when the damage cannot befall it
};

const Damage kDamages[] = {
    {"Emptied", [](Json) { return Json(""); }},
    {"CutShort", CutShort},
    {"OfTheWrongType", [](Json value) { return value.is_number() ? Json("seven") : Json(7); }},
    {"OfTheWrongShape", [](Json value) { return value.is_structured() ? Json::array({Json::array({value})}) : value; }},
    {"TooHigh", [](Json value) { return WithNumbers(value, Limits<int>::max(), Limits<std::int64_t>::max()); }},
    {"TooLow", [](Json value) { return WithNumbers(value, Limits<int>::min(), Limits<std::int64_t>::min()); }},
    {"BeyondItsKind", [](Json value) { return value.is_number_integer() ? Json(Limits<int>::max() + 31LL) : value; }},
    {"WithUnknownNames", WithUnknownNames},
    {"WithFlippedLetters", [](Json value) { return WithFlippedLetters(value); }},
};

/// Whether the game's rules work the other key's value out from this one's.
bool Decides(std::string_view key, std::string_view other) {
    constexpr std::pair<std::string_view, std::string_view> kRules[] = {
        {"UDIDManager.", "UDIDManager."}, // the server issues the ids together
        {"GATE_WATCHED_AD_COUNT", "TicketGateManager.SAVED_LEVEL"},
        {"WHARF_WATCHED_AD_COUNT", "WharfManager.SAVED_LEVEL"},
        {"ManagementCenterManager.", "LANDING_FIELD_NPC_MODEL"}, // an ability shortens the flight
    };
    return std::ranges::any_of(kRules, [&](const auto& rule) {
        return key.find(rule.first) != key.npos && other.find(rule.second) != other.npos;
    });
}

Json AsWritten(const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && Json::accept(*text))
        return Json::parse(*text);
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

/// Without the members that the game works out from other members or from its tables, such as the present price, and
/// those that it renews at each launch.
Json WithoutDerivedMembers(Json value) {
    if (value.is_object()) {
        for (const char* derived :
             {"Coin", "Exp", "ConsumedCoin", "CreateDuration", "metadata", "unlock_price", "emotion_lately_update_ts"})
            value.erase(derived);
    }
    if (value.is_structured()) {
        for (Json& member : value)
            member = WithoutDerivedMembers(std::move(member));
    }
    return value;
}

/// What has been changed or removed; empty when there are only additions, and also when numbers have grown if
/// `grownIsKept`.
std::string Changes(const Prefs::Value& before, const Prefs::Value& after, bool grownIsKept = false) {
    const Json old = WithoutDerivedMembers(AsWritten(before));
    std::string changes;
    for (const Json& change : Json::diff(old, WithoutDerivedMembers(AsWritten(after)))) {
        if (change.at("op") == "add")
            continue;
        const Json::json_pointer path(change.at("path").get<std::string>());
        const Json now = change.value("value", Json());
        const bool areNumbers = change.at("op") == "replace" && old.at(path).is_number() && now.is_number();
        // A float is written as briefly as it reads back the same.
        if (areNumbers && static_cast<float>(now.get<double>()) == static_cast<float>(old.at(path).get<double>()))
            continue;
        if (areNumbers && grownIsKept && now.get<double>() >= old.at(path).get<double>())
            continue;
        changes += change.dump();
    }
    return changes;
}

std::string CopyName(const std::string& key, int number) {
    return number == 1 ? key + ".damaged" : key + ".damaged-" + std::to_string(number);
}

constexpr char kEarlierCopy[] = "damaged in an earlier launch";

/// What a launch saved: once the park had started, and once its stores had earned for the first time.
struct Saves {
    Prefs::Values atStart;
    Prefs::Values afterATick;
};

/// A launch from a save with one damaged key, which already had a copy kept aside from an earlier launch.
struct DamagedLaunch {
    const std::string& key;
    const Json& save;
    const Saves& saves;
    const Saves& undamaged;
    const Json& sound;
    const Log::Capture& log;

    const Json& damaged = save.at(key);

    bool IsNewStart() const { return damaged == Json(""); }
    /// The number of the copy that holds the damaged value, or 0.
    int Copy() const {
        for (int number = 1; saves.atStart.contains(CopyName(key, number)); ++number) {
            if (saves.atStart.at(CopyName(key, number)) == AsStored(damaged))
                return number;
        }
        return 0;
    }
};

void ThePlayerCanPlayOn(const DamagedLaunch&) {
    EXPECT_GE(Park().coinManage->CurrentCoin(), 0);
    EXPECT_GE(Park().diamondManager->Diamond(), 0);
    EXPECT_GT(TWGame::Wharves().NPCAvgRate, 0);
}

/// Whether the game's rules give the key a new value at launch, whatever it held.
bool IsRenewed(std::string_view key) {
    constexpr std::string_view kRenewed[] = {
        "APP_CONFIG_KEY",          // the server's, as it was last fetched
        "RECORDED_COSPLAY_TS_KEY", // the start of the day, once a day has gone by
    };
    return std::ranges::any_of(kRenewed, [key](std::string_view renewed) { return key.ends_with(renewed); });
}

/// Whatever the game did not keep of the value, it kept a copy of, and said so.
void WhatIsNotKeptIsKeptAside(const DamagedLaunch& launch) {
    const auto saved = launch.saves.atStart.find(launch.key);
    const std::string& key = launch.key;
    if (IsRenewed(key))
        return;
    if (launch.IsNewStart()) {
        EXPECT_EQ(launch.Copy(), 0) << "an empty value is a new start";
        return;
    }
    const auto changes = [&](const Prefs::Value& before, const Prefs::Value& after) { return Changes(before, after); };
    const Prefs::Value given = AsStored(launch.damaged);
    const std::string lost = saved == launch.saves.atStart.end() ? "all" : changes(given, saved->second);
    // What the game changes of the sound value too, such as a day gone by, is no damage.
    const std::string changedAnyway = changes(AsStored(launch.sound.at(key)), launch.undamaged.atStart.at(key));
    if (lost.empty() || lost == changedAnyway)
        return;
    const int copy = launch.Copy();
    EXPECT_GT(copy, 0) << key << " lost " << lost << " and kept no copy";
    if (copy > 0)
        EXPECT_GE(launch.log.Count("is kept as " + CopyName(key, copy)), 1) << key;
}

/// The game's own repair must not look to the next launch like a store that has lost the game.
void TheNextLaunchTakesItForTheGame(const DamagedLaunch& launch) {
    Prefs::Values launchedWith;
    for (const auto& [key, value] : launch.save.items())
        launchedWith.emplace(key, AsStored(value));
    EXPECT_FALSE(HoldsMarkedlyLess(launch.saves.atStart, launchedWith, TWGame::LevelManager::Keys::LEVEL_KEY))
        << "the next launch would take the copy of the save for the game";
}

void AnEarlierCopyStays(const DamagedLaunch& launch) {
    const auto earlier = launch.saves.atStart.find(CopyName(launch.key, 1));
    ASSERT_NE(earlier, launch.saves.atStart.end()) << launch.key;
    EXPECT_EQ(earlier->second, Prefs::Value(kEarlierCopy)) << launch.key;
}

/// The other keys hold what they would have held without the damage, both at the start and after the first earnings,
/// such as a store's coins above a cap that another key has lowered.
void TheOtherKeysKeepWhatTheyHeld(const DamagedLaunch& launch) {
    for (const auto& [other, before] : launch.sound.items()) {
        if (other == launch.key || Decides(launch.key, other))
            continue;
        for (const auto& [saved, undamaged] : {std::pair(&launch.saves.atStart, &launch.undamaged.atStart),
                                               std::pair(&launch.saves.afterATick, &launch.undamaged.afterATick)}) {
            const auto now = saved->find(other);
            ASSERT_NE(now, saved->end()) << other << " is gone";
            if (now->second != AsStored(before))
                EXPECT_EQ(Changes(undamaged->at(other), now->second, true), "") << other;
        }
    }
}

struct Check {
    const char* name;
    void (*holds)(const DamagedLaunch& launch);
};

const Check kChecks[] = {
    {"the player can play on", ThePlayerCanPlayOn},
    {"what is not kept is kept aside", WhatIsNotKeptIsKeptAside},
    {"an earlier copy stays", AnEarlierCopyStays},
    {"the other keys keep what they held", TheOtherKeysKeepWhatTheyHeld},
    {"the next launch takes it for the game", TheNextLaunchTakesItForTheGame},
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<std::size_t> {
protected:
    Saves PlayFrom(const Json& save) {
        Launch([&save] {
            for (const auto& [key, value] : save.items())
                Service<Prefs>().Set(key, AsStored(value));
        });
        StepFrames(0);
        EXPECT_FALSE(Service<Scenes>().IsLoaded("SplashScene")) << "the park did not start";
        Park().TrySave(true);
        Saves saves{.atStart = Service<Prefs>().All()};
        StepFrames(0.1);
        Park().TrySave(true);
        saves.afterATick = Service<Prefs>().All();
        return saves;
    }

    void StepFrames(double secondsEach) {
        for (int frame = 0; frame < 20; ++frame)
            game->Step(secondsEach);
    }

    const Json sound = Json::parse(ReadFile(TARNWICK_TESTS_FOLDER "/playtest/EveryKey.json").value());
};

TEST_P(DamagedSaveTest, TheGameStartsAndLosesNothing) {
    const Saves undamaged = PlayFrom(sound);
    for (const auto& [key, value] : undamaged.atStart)
        ASSERT_TRUE(sound.contains(key)) << key << " is missing from EveryKey.json, or was kept aside";
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());

    for (const auto& [key, value] : sound.items()) {
        Json save = sound;
        save[key] = kDamages[GetParam()].apply(value);
        if (save == sound)
            continue;
        save[CopyName(key, 1)] = kEarlierCopy;
        SCOPED_TRACE(key);
        log.Clear();
        const Saves saves = PlayFrom(save);
        EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
        exceptions.Clear();
        const DamagedLaunch launch{key, save, saves, undamaged, sound, log};
        for (const Check& check : kChecks) {
            SCOPED_TRACE(check.name);
            check.holds(launch);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveTest, testing::Range<std::size_t>(0, std::size(kDamages)),
                         [](const auto& test) { return kDamages[test.param].name; });

} // namespace
