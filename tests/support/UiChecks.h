#pragma once

#include <string>
#include <vector>

namespace Engine {
class Object;
}

/// One line for every text shown at or below `root` that overflows its widget or needs a glyph that no font has.
std::vector<std::string> UnreadableTexts(Engine::Object& root);
