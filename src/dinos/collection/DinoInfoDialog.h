#pragma once

#include "app/ui/BaseDialog.h"
#include "dinos/registry/DinoModel.h"
#include "engine/ui/Skin.h"

namespace Engine {
class ImageView;
}

namespace TWGame {

struct FossilMetaModel;

/// The popup of one tile of the collection: a large picture, and a button that points the way to the dinosaur's nest,
/// to a nest that would take it, or, for a fossil, to the research centre.
class DinoInfoDialog : public BaseDialog {
public:
    Ref<ImageView> dinoIcon;
    Ref<ImageView> bgImage;
    Skin normalBg;
    Skin unlockBg; ///< for a species that is not owned
    Ref<Object> bglight;
    Ref<Object> noSuitableNest;
    Ref<Button> goHomeButton;
    Ref<Button> settleButton;
    Ref<Button> goToCloneButton;

    DinoInfoDialog& SetDinoModel(DinoModelPtr dinoModel);
    DinoInfoDialog& SetFossilModel(const FossilMetaModel& fossilMetaModel);

    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissWithScale(); }

private:
    void Awake() override;
    void SetOwnedLook(bool isOwned) const;
    /// The one that fits `dinoModel_`, or null.
    Object* ChooseOffer() const;
    void ShowOnly(const Object* offer) const;
    void CloseCollection();
    void NavigateToNest();
    void NavigateToResearchCenter();

    DinoModelPtr dinoModel_;
};

} // namespace TWGame
