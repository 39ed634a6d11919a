#include "app/Prelude.h"
#include "app/storage/StaticTable.h"
#include "support/EngineTest.h"

using namespace TWGame;

namespace {

/// The placeholders and colour tags of a text, which a translation must keep.
std::array<int, 3> MarksOf(const std::string& text) {
    const auto count = [&text](std::string_view mark) {
        int found = 0;
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + mark.size()))
            ++found;
        return found;
    };
    return {count("_$$_"), count("<color="), count("</color>")};
}

} // namespace

using StringTablesTest = EngineTest;

// Beyond them a language may keep a species' name as a nest's title has it, under the name's key and "_of".
TEST_F(StringTablesTest, EveryLanguageHasEveryEnglishTextWithItsPlaceholders) {
    const auto english = LoadTable<std::string>("Localization/en");
    for (const std::string language : {"zh-Hans", "zh-Hant", "ja", "ko", "ru", "es", "pt"}) {
        const auto table = LoadTable<std::string>("Localization/" + language);
        for (const auto& [key, text] : table) {
            const bool nameInTitle =
                key.starts_with("dino_") && key.ends_with("_of") && english.Find(key.substr(0, key.size() - 3));
            EXPECT_TRUE(english.Find(key) || (nameInTitle && !text.empty())) << language << ": " << key;
        }
        for (const auto& [key, text] : english) {
            const std::string* translation = table.Find(key);
            EXPECT_TRUE(translation && !translation->empty() && MarksOf(*translation) == MarksOf(text))
                << language << ": " << key;
        }
    }
}
