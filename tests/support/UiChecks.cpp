#include "support/UiChecks.h"

#include "app/ui/widgets/MarqueeForText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

std::vector<std::string> UnreadableTexts(Engine::Object& root) {
    std::vector<std::string> faults;
    for (Engine::Text* text : root.GetAllInChildren<Engine::Text>()) {
        const Engine::Object& object = text->GetObject();
        if (!object.IsActive())
            continue;
        if (text->Overflows() && !object.GetInParents<TWGame::MarqueeForText>())
            faults.push_back(fmt::format("{}: \"{}\" overflows", object.Path(), text->GetText()));
        if (!text->MissingGlyphs().empty())
            faults.push_back(fmt::format("{}: \"{}\" lacks glyphs", object.Path(), text->GetText()));
    }
    return faults;
}
