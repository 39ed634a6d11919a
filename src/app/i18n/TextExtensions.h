#pragma once

#include <string>

namespace Engine {
class Text;
}

/// Cuts a text short with "…" when it does not fit its widget even at its smallest. Each does nothing for null.
namespace TWGame::TextExtensions {

void SetTextWithEllipsis(Engine::Text* textComponent, std::string value);
/// Also joins the words, as below. A widget with room for fewer than two characters keeps its text.
void DoEllipsisIfNeed(Engine::Text* textComponent);
/// Makes every space a no-break space, so that a line is filled to its end.
void DoReplaceSpaceIfNeed(Engine::Text* textComponent);

} // namespace TWGame::TextExtensions
