#include "app/ui/FullScreen.h"

#include "app/ui/DialogManager.h"

#include <vector>

namespace TWGame::FullScreen {
namespace {

// A copy, because a dialog that wakes may build another.
std::vector<Object*> AllDialogs() {
    return Dialogs().DialogParent().Children();
}

} // namespace

void Enter(Object& dialog, Hud hud) {
    for (Object* other : AllDialogs())
        other->SetActive(other == &dialog);
    if (hud == Hud::Hides)
        Dialogs().MainUI().SetActive(false);
}

void Leave(Hud hud) {
    for (Object* dialog : AllDialogs())
        dialog->SetActive(true);
    if (hud == Hud::Hides)
        Dialogs().MainUI().SetActive(true);
}

} // namespace TWGame::FullScreen
