#pragma once

#include "app/ui/BaseDialog.h"
#include "dinos/research/FossilModel.h"

namespace Engine {
class ImageView;
}

namespace TWGame {

/// The popup of a waiting fossil: how long it takes to clone, and the button that puts it on a workbench.
class FossilDialog : public BaseDialog {
public:
    Ref<ImageView> fossilIcon;
    Ref<Text> countdownText;
    Ref<Button> button;

    FossilDialog& SetModel(FossilModel fossilModel);
    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissWithScale(); }

private:
    void Awake() override;
    void PutOnBench();

    FossilModel fossilModel_;
};

} // namespace TWGame
