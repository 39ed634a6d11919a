#pragma once

#include "content/ui/Element.h"

#include <string>

namespace TWGame {
class UpgradeDialog;
}

namespace Content {

/// The foot of a gate's or a wharf's dialog: the two ways to the next level under a hint, or word that there is none.
Element UpgradeButtons(TWGame::UpgradeDialog& dialog, std::string hintKey);

} // namespace Content
