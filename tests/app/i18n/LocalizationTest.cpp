/*
 * Checks how the language is chosen from the system's tags and how texts are looked up and filled.
 */
#include "app/i18n/I18N.h"
#include "app/i18n/LocalizationManager.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

using namespace TWGame;
using ZOLT::Global::Localization::LocalizationManager;

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TheFirstKnownTagChoosesTheLanguage) {
    using enum LocalizationManager::Lang;
    // Tags are tried from left to right and unknown ones are passed over, so "fr-FR,zh-TW" gives
    // traditional Chinese. "jp" is accepted for Japanese, and English is left when nothing
    // matches.
    const std::pair<const char*, LocalizationManager::Lang> cases[] = {{"fr-FR,zh-TW", ZH_HANT},
                                                                       {"zh-Hant-TW", ZH_HANT},
                                                                       {"zh-CN", ZH},
                                                                       {"pt-BR,ja-JP", PT},
                                                                       {"fr-FR,de-DE", EN},
                                                                       {"jp", JA},
                                                                       {"", EN}};
    for (const auto& [tags, lang] : cases)
        EXPECT_EQ(LocalizationManager::ChooseLanguage(tags), lang) << tags;
}

TEST_F(LocalizationTest, FillsPlaceholdersInOrderAndTellsAMissingText) {
    Service<Assets>().SetText("Localization/en", R"({"key": "a_$$_b_$$_c"})");
    EXPECT_EQ(I18N::TextWithArgs("key", "x", 2), "axb2c");
    EXPECT_EQ(I18N::TextWithArgs("key", "x"), "axbc");
    // The placeholders split the text into a, b and c, and each part is followed by its argument
    // if there is one. A third argument therefore lands after c, and a fourth has no part to
    // follow.
    EXPECT_EQ(I18N::TextWithArgs("key", "x", "y", "z", "dropped"), "axbycz");
    EXPECT_EQ(I18N::Text("absent"), "Localized text not found.");
    EXPECT_FALSE(I18N::OptionalText("absent"));
}
