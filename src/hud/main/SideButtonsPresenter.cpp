#include "hud/main/SideButtonsPresenter.h"

namespace TWGame {

void SideButtonsPresenter::StartUpdateCommercialButtons() {
    // PENDING(BuffManager): the tick
}

} // namespace TWGame
