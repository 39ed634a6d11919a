// EveryKey.json is a saved game that holds every key, with lists and records written out in place of their texts.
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

// Turns a value of EveryKey.json into what Prefs holds: whole numbers become int, other numbers
// float, and texts stay as they are. Lists and records become their JSON text, as the game stores
// them.
Prefs::Value AsStored(const Json& value) {
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_number())
        return value.get<float>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Walks lists and records and swaps every number in them. Texts made of digits count as long
// numbers and stay texts.
Json WithNumbers(Json value, int number, std::int64_t longNumber) {
    if (value.is_structured()) {
        for (Json& member : value)
            member = WithNumbers(member, number, longNumber);
        return value;
    }
    if (value.is_string() && value.get<std::string>().find_first_not_of("0123456789") == std::string::npos)
        return std::to_string(longNumber);
    // The factor makes a huge float that is still finite: 2147483647 times 1e28 is about 2.1e37,
    // below the float limit of about 3.4e38.
    if (value.is_number_float())
        return static_cast<float>(number) * 1e28f;
    // A number that already exceeds int is taken to be a 64-bit one and gets the 64-bit extreme;
    // the others get the int one.
    if (value.is_number())
        return value.get<std::int64_t>() > Limits<int>::max() ? Json(longNumber) : Json(number);
    return value;
}

// Replaces the texts inside lists and records and adds an unknown member to each record. A plain
// text or number at the top comes back unchanged, so that key is skipped for this damage.
Json WithUnknownNames(Json value) {
    if (value.is_structured()) {
        for (Json& member : value)
            member = member.is_string() ? Json("unheard of") : WithUnknownNames(member);
    }
    // front() needs a record that is not empty. The new member copies the first one, so it has a
    // plausible shape under an unknown name.
    if (value.is_object() && !value.empty())
        value["unheard of"] = Json(value.front());
    return value;
}

// Keeps the first half of the text as stored: [1,2,3] has 7 characters and becomes [1, with 3.
// Numbers have no text to cut and come back unchanged.
Json CutShort(Json value) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    return value.is_number() ? value : Json(text.substr(0, text.size() / 2));
}

// One way to spoil a single value. The name becomes part of the test's name, so it has to consist
// of letters, digits or underscores.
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

/// Whether the game's rules work the other key's value out from this one's.
bool Decides(std::string_view key, std::string_view other) {
    // Each pair holds a part of the damaged key and a part of the key it may change. The rules run
    // one way: damage to the gate's ad count excuses a changed gate level, but not the reverse.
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

// Text that is valid JSON is parsed, so two values are compared by content and not by spacing, and
// a difference can be traced to a single member.
Json AsWritten(const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && Json::accept(*text))
        return Json::parse(*text);
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

/// What has been changed or removed; empty when there are only additions.
std::string Losses(const Prefs::Value& before, const Prefs::Value& after) {
    std::string losses;
    // The diff is a JSON Patch. Going from {"a":1} to {"a":1,"b":2} is one add and loses nothing,
    // while going to {"a":2} is a replace and is reported.
    for (const Json& change : Json::diff(AsWritten(before), AsWritten(after))) {
        if (change.at("op") != "add")
            losses += change.dump();
    }
    return losses;
}

// The parameter is an index into kDamages, so each kind of damage is a test of its own that goes
// through all the keys.
class DamagedSaveTest : public GameTest, public testing::WithParamInterface<std::size_t> {
protected:
    /// What the park saves before any time has passed in it. It is then played for a moment.
    Prefs::Values PlayFrom(const Json& save) {
        Launch([&save] {
            for (const auto& [key, value] : save.items())
                Service<Prefs>().Set(key, AsStored(value));
        });
        // Twenty frames of no length let the scenes load while no game time passes, so the values
        // saved next are not altered by play.
        StepFrames(0);
        EXPECT_FALSE(Service<Scenes>().IsLoaded("SplashScene")) << "the park did not start";
        Park().TrySave(true);
        const Prefs::Values saved = Service<Prefs>().All();
        // Two seconds of play, 20 times 0.1, come after the values were taken. They serve to bring
        // out exceptions and do not affect the comparison.
        StepFrames(0.1);
        return saved;
    }

    void StepFrames(double secondsEach) {
        for (int frame = 0; frame < 20; ++frame)
            game->Step(secondsEach);
    }

    const Json sound = Json::parse(ReadFile(TARNWICK_TESTS_FOLDER "/playtest/EveryKey.json").value());
};

TEST_P(DamagedSaveTest, TheGameStartsAndTheOtherKeysKeepTheirValues) {
    const Prefs::Values undamaged = PlayFrom(sound);
    // A key that the game saves but the file lacks would never be damaged, so a new key has to be
    // added to EveryKey.json before this test passes.
    for (const auto& [key, value] : undamaged)
        ASSERT_TRUE(sound.contains(key)) << key << " is missing from EveryKey.json";

    for (const auto& [key, value] : sound.items()) {
        Json save = sound;
        save[key] = kDamages[GetParam()].apply(value);
        // The damage could not befall this value, and playing the sound save again would prove
        // nothing.
        if (save == sound)
            continue;
        SCOPED_TRACE(key);
        const Prefs::Values saved = PlayFrom(save);
        // The values as they were stored before the launch, damage included, to compare with what
        // the park saved afterwards.
        Prefs::Values launchedWith;
        for (const auto& [other, value] : save.items())
            launchedWith.emplace(other, AsStored(value));
        EXPECT_FALSE(HoldsMarkedlyLess(saved, launchedWith, TWGame::LevelManager::Keys::LEVEL_KEY))
            << "the next launch would take the copy of the save for the game";
        EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
        // Emptied so that the next key answers for its own exceptions alone.
        exceptions.Clear();
        EXPECT_GE(Park().coinManage->CurrentCoin(), 0);
        EXPECT_GE(Park().diamondManager->Diamond(), 0);
        EXPECT_GT(TWGame::Wharves().NPCAvgRate, 0);
        for (const auto& [other, before] : sound.items()) {
            if (other == key || Decides(key, other) || saved.at(other) == AsStored(before))
                continue;
            // Compared with the save of the undamaged run and not with the file, so changes that
            // the game makes to a sound save as well are not blamed on the damage. Additions are
            // allowed.
            EXPECT_EQ(Losses(undamaged.at(other), saved.at(other)), "") << other;
        }
    }
}

// The range leaves out its end, so the indexes run from 0 to the last entry of kDamages, and a
// damage added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveTest, testing::Range<std::size_t>(0, std::size(kDamages)),
                         [](const auto& test) { return kDamages[test.param].name; });

} // namespace
