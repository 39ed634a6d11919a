#pragma once

#include <string>
#include <vector>

namespace Engine {
class Object;
}

/// One line for every text shown at or below `root` that overflows its widget or needs a glyph that no font has.
std::vector<std::string> UnreadableTexts(Engine::Object& root);

/// One line for every button of an open dialog whose caption is shown at less than 80% of the size of the largest
/// caption in that dialog: beside its neighbours it reads as small print.
std::vector<std::string> SmallCaptions();
