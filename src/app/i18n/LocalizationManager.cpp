/*
 * Picks one language when the manager is built, then switches the fonts and loads the string table
 * for it. Lookups read that table and give a substitute text for a missing key, so they always
 * return something to show. Filling in arguments builds on the plain lookup and walks the text
 * placeholder by placeholder.
 */
#include "app/i18n/LocalizationManager.h"

#include "app/net/BaseUtilities.h"
#include "app/storage/StaticTable.h"
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace ZOLT::Global::Localization {
namespace {

using Lang = LocalizationManager::Lang;

// An entry that names no font keeps Font::Default, as English, Spanish and Portuguese do.
struct Language {
    std::string_view table;
    Font font = Font::Default;
};

// In the order of Lang.
constexpr std::array<Language, 8> kLanguages = {{{"en"},
                                                 {"zh-Hans", Font::SimplifiedChinese},
                                                 {"ja", Font::Japanese},
                                                 {"ko", Font::Korean},
                                                 {"zh-Hant", Font::TraditionalChinese},
                                                 {"ru", Font::Russian},
                                                 {"es"},
                                                 {"pt"}}};

// The first match counts.
constexpr std::pair<std::string_view, Lang> kTagPrefixes[] = {
    {"zh-hant", Lang::ZH_HANT}, {"zh-tw", Lang::ZH_HANT}, {"zh-hk", Lang::ZH_HANT}, {"zh", Lang::ZH},
    {"ja", Lang::JA},           {"jp", Lang::JA},         {"ko", Lang::KO},         {"en", Lang::EN},
    {"ru", Lang::RU},           {"es", Lang::ES},         {"pt", Lang::PT}};

} // namespace

LocalizationManager::LocalizationManager()
    : currentLang_(ChooseLanguage(Utility::BaseUtilities::GetSystemPreferedLanguages())) {
    // The enum value is the index, so a new Lang needs its row at the same position; at() throws
    // if the row is missing.
    const Language& language = kLanguages.at(static_cast<std::size_t>(currentLang_));
    Service<Fonts>().Use(language.font);
    localizedText_ = TWGame::LoadTable<std::string>(fmt::format("Localization/{}", language.table));
}

Lang LocalizationManager::ChooseLanguage(std::string preferredLanguages) {
    // Tags arrive in mixed case, such as "zh-Hant-TW", while the prefixes are lower case.
    std::ranges::transform(preferredLanguages, preferredLanguages.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    std::istringstream tags(preferredLanguages);
    for (std::string tag; std::getline(tags, tag, ',');) {
        // The order of tags outranks the order of prefixes: "fr-FR,zh-TW,en" skips French and
        // gives ZH_HANT. The longer Chinese prefixes must stay ahead of "zh", which would match
        // them too.
        for (const auto& [prefix, lang] : kTagPrefixes) {
            if (tag.starts_with(prefix))
                return lang;
        }
    }
    return Lang::EN;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (!localizedText_.contains(key))
        Log::Info("key: {}, not found", key);
    return GetLocalizedValue(key, MISSING_TEXT_STRING);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key, std::string_view resultIfMiss) const {
    const std::string* text = localizedText_.Find(key);
    return text ? *text : std::string(resultIfMiss);
}

std::string LocalizationManager::GetLocalizedValueWithArgs(std::string_view key,
                                                           std::span<const std::string> args) const {
    const std::string text = GetLocalizedValue(key);
    std::string filled;
    // Each round copies the text up to the next placeholder and then adds the argument of the same
    // index. "a_$$_b" with x and y gives "ax", then "by". A placeholder without an argument just
    // disappears.
    for (std::size_t piece = 0, from = 0;; ++piece) {
        const std::size_t placeholder = text.find(PLACE_HOLDER_KEY, from);
        // After the last placeholder the length is counted from npos, and append cuts it to the
        // rest of the text.
        filled.append(text, from, placeholder - from);
        if (piece < args.size())
            filled += args[piece];
        if (placeholder == std::string::npos)
            return filled;
        from = placeholder + PLACE_HOLDER_KEY.size();
    }
}

} // namespace ZOLT::Global::Localization
