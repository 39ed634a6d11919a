#pragma once

#include "dinos/reveal/RevealDialog.h"
#include "visitors/npc/NPCModel.h"

#include <optional>

namespace TWGame {

/// Reveals the kind of visitor that an upgraded wharf now brings. Closing it sends the first of them by ship.
class NewNPCDialog : public RevealDialog {
public:
    NewNPCDialog& SetInfo(NPCModel npcModel);

private:
    void OnDismissed() override;

    std::optional<NPCModel> visitor_;
};

} // namespace TWGame
