/*
 * Looks up the key on enabling; without a Text or key, nothing changes.
 */
#include "app/i18n/LocalizedText.h"

#include "app/i18n/I18N.h"
#include "engine/ui/Text.h"

namespace TWGame {

void LocalizedText::OnEnable() {
    if (auto* text = GetObject().Get<Text>(); text && !key.empty())
        text->SetText(I18N::Text(key));
}

} // namespace TWGame
