#pragma once

#include <string>
#include <vector>

namespace Engine {
class Object;
}
namespace TWGame {
class BaseDialog;
}

/// One line for every text shown at or below `root` that overflows its widget or needs a glyph that no font has.
std::vector<std::string> UnreadableTexts(Engine::Object& root);

/// One line for every button of an open dialog whose caption is shown at less than 80% of the size of the largest
/// caption in that dialog: beside its neighbours it reads as small print.
std::vector<std::string> SmallCaptions();

/// One line for each of a doorstep panel's plate, ribbon and close button that is drawn over the avatar's figure, as
/// the main camera shows her.
std::vector<std::string> PanelPartsOverHer(const TWGame::BaseDialog& dialog);
