/*
 * Forwards text lookups by key to the single LocalizationManager, which picks the language,
 * handles missing keys and fills placeholders.
 */
#include "app/i18n/I18N.h"

#include "app/i18n/LocalizationManager.h"

namespace TWGame::I18N {

using ZOLT::Global::Localization::LocalizationManager;

std::string Text(std::string_view key) {
    return LocalizationManager::Instance().GetLocalizedValue(key);
}

std::string Text(std::string_view key, std::string_view resultIfMissing) {
    return LocalizationManager::Instance().GetLocalizedValue(key, resultIfMissing);
}

std::optional<std::string> OptionalText(std::string_view key) {
    std::string text = Text(key);
    // A missing key is recognised by its marker text, and the lookup behind Text has already
    // logged it.
    if (text == LocalizationManager::MISSING_TEXT_STRING)
        return std::nullopt;
    return text;
}

std::string FillText(std::string_view key, std::span<const std::string> args) {
    return LocalizationManager::Instance().GetLocalizedValueWithArgs(key, args);
}

} // namespace TWGame::I18N
