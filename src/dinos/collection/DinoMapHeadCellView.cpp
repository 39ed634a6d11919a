/*
 * Gives a section heading the icon and text that belong to its type.
 */
#include "dinos/collection/DinoMapHeadCellView.h"

#include "app/i18n/I18N.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace TWGame {

void DinoMapHeadCellView::SetData(const HeadCellModelWrapper& wrapper, int homelessCount) const {
    const auto show = [this](std::string_view iconName, std::string text) {
        icon->SetSprite(IconSprite(iconName));
        title->SetText(std::move(text));
    };
    // There is no default case: a new type without a case of its own would leave the cell with the
    // icon and title it had before.
    switch (wrapper.HeadType) {
    case HeadCellModelWrapper::Type::HomelessDinos:
        // The other headings take no number, so they ignore `homelessCount`.
        return show("egg", I18N::TextWithArgs("no_home_dino_tip", homelessCount));
    case HeadCellModelWrapper::Type::NestedDions:
        return show("home", I18N::Text("in_nest"));
    case HeadCellModelWrapper::Type::LockedDinos:
        return show("question", I18N::Text("not_owned"));
    case HeadCellModelWrapper::Type::Fossils:
        return show("flask", I18N::Text("cloning_fossils_tip"));
    }
}

} // namespace TWGame
