/*
 * Shows a player the gallery's screens in one language at a time and gathers whatever is hard to
 * read or press. The inspection callback adds to a single set of faults, which is asserted only
 * after the tour, so one run reports them together.
 */
#include "support/Languages.h"
#include "app/i18n/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "playtest/Player.h"
#include "playtest/Presses.h"
#include "playtest/scenarios/gallery/Exhibition.h"
#include "support/UiChecks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace Playtest {
namespace {

using namespace Engine;
using ZOLT::Global::Localization::LocalizationManager;

class LanguageTest : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTest, EveryScreenCanBeReadAndPressed) {
    // Capturing starts before the player is made, so exceptions logged during its construction
    // count too.
    const Log::Capture exceptions(Log::Level::Exception);
    // A set, because a text that stays in view over several screens would otherwise be reported
    // for each.
    std::set<std::string> faults;
    const auto inspect = [&](std::string_view screen) {
        if (const auto press = SmallestPress(); press && press->IsTooSmall())
            faults.insert(fmt::format("{}: {} is {:.0f} units", screen, press->what, press->units));
        for (Text* text : Service<World>().FindAll<Text>()) {
            std::ranges::copy(UnreadableTexts(text->GetObject()), std::inserter(faults, faults.end()));
            if (text->GetText().find(LocalizationManager::MISSING_TEXT_STRING) != std::string::npos)
                faults.insert(text->GetObject().Path() + " has no translation");
        }
        std::ranges::copy(SmallCaptions(), std::inserter(faults, faults.end()));
    };
    Player player({.language = GetParam()});
    Gallery::ShowScreens(Gallery::Exhibition(player, inspect));

    // The device's name for a language goes through ChooseLanguage here too, as the game may
    // settle on another name for it.
    EXPECT_EQ(LocalizationManager::Instance().CurrentLang(), LocalizationManager::ChooseLanguage(GetParam()));
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(exceptions.Lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Playtest, LanguageTest, EveryLanguage(), LanguageTestName);

} // namespace
} // namespace Playtest
