// EveryKey.json is a saved game that holds every key, with lists and records written out in place of their texts.
#include "app/GameCenter.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using namespace Engine;

template <typename T>
using Limits = std::numeric_limits<T>;

Prefs::Value AsStored(const Json& value) {
    if (value.is_number_integer())
        return value.get<int>();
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
    {"WithUnknownNames", WithUnknownNames},
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<std::size_t> {
protected:
    /// What is saved after a moment in the park.
    Prefs::Values PlayFrom(const Json& save) {
        EnterPark([&save] {
            for (const auto& [key, value] : save.items())
                Service<Prefs>().Set(key, AsStored(value));
        });
        for (int frame = 0; frame < 8; ++frame)
            game->Step(0.25);
        game->SetInBackground(true);
        return Service<Prefs>().All();
    }

    const Json sound = Json::parse(ReadFile(TARNWICK_TESTS_FOLDER "/playtest/EveryKey.json").value());
};

TEST_P(DamagedSaveTest, TheGameStartsAndTheOtherKeysKeepTheirValues) {
    const Prefs::Values undamaged = PlayFrom(sound);
    for (const auto& [key, value] : undamaged)
        ASSERT_TRUE(sound.contains(key)) << key << " is missing from EveryKey.json";

    for (const auto& [key, value] : sound.items()) {
        Json save = sound;
        save[key] = kDamages[GetParam()].apply(value);
        if (save == sound)
            continue;
        SCOPED_TRACE(key);
        const Prefs::Values saved = PlayFrom(save);
        EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
        exceptions.Clear();
        for (const auto& [other, before] : sound.items()) {
            const auto now = saved.find(other);
            const bool isKept =
                now != saved.end() && (now->second == AsStored(before) || now->second == undamaged.at(other));
            EXPECT_TRUE(isKept || other == key) << other << " is " << testing::PrintToString(now->second).substr(0,900) << "\nnot " << testing::PrintToString(undamaged.at(other)).substr(0,900);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveTest, testing::Range<std::size_t>(0, std::size(kDamages)),
                         [](const auto& test) { return kDamages[test.param].name; });

} // namespace
