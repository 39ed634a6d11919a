#pragma once

#include "app/SingletonMono.h"
#include "app/Table.h"

#include <span>
#include <string>
#include <string_view>

namespace ZOLT::Global::Localization {

/// The string table and the fonts of the player's language, which is chosen once from the device's preferences.
class LocalizationManager : public Utility::SingletonMono<LocalizationManager> {
public:
    enum class Lang { EN, ZH, JA, KO, ZH_HANT, RU, ES, PT };

    static constexpr std::string_view MISSING_TEXT_STRING = "Localized text not found.";
    static constexpr std::string_view PLACE_HOLDER_KEY = "_$$_";

    LocalizationManager();

    /// The first of the comma-separated language tags that the game speaks, else English.
    static Lang ChooseLanguage(std::string preferredLanguages);
    Lang CurrentLang() const { return currentLang_; }

    /// Logs a missing key and gives MISSING_TEXT_STRING for it.
    std::string GetLocalizedValue(std::string_view key) const;
    std::string GetLocalizedValue(std::string_view key, std::string_view resultIfMiss) const;
    /// Puts the arguments in place of the placeholders, in order. One argument too many is appended.
    std::string GetLocalizedValueWithArgs(std::string_view key, std::span<const std::string> args) const;

private:
    Lang currentLang_;
    TWGame::Table<std::string> localizedText_;
};

} // namespace ZOLT::Global::Localization
