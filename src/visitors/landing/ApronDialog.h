#pragma once

#include "app/ui/LingeringDialog.h"
#include "engine/ui/ImageView.h"

#include <string>

namespace TWGame {

/// Open while the avatar stands at the landing field: who comes next and when, what the guest tips, and an ad that
/// brings the helicopter at once. The avatar can walk on meanwhile.
class ApronDialog : public LingeringDialog {
public:
    /// Fills the dialog in for that building. A guest must be expected.
    ApronDialog& Initilaze(const std::string& name);

    void Refresh() override;

    Ref<Text> helicopterLabel;
    Ref<Button> inviteButton;
    Ref<ImageView> touristIcon;
    Ref<Text> touristName;
    Ref<Text> touristRarnings;
    Ref<ImageView> touristBg;
    Skin normalTouristBg;
    Skin limitedTouristBg;

private:
    void Awake() override;
    void RefreshInfo() const;
    void RefreshTourist(const std::string& kindID) const;
};

} // namespace TWGame
