#include "dinos/nests/dialog/DinoInfoCellView.h"

#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace TWGame {
namespace {

/// A face reads as what the player may do for the animal: a sad one mopes and wants a meal, a plain one would like a
/// stroke, and a happy one is past wanting either, as it is when it hatches and once the whole park is cheered up.
std::string_view MoodFace(int emotion) {
    if (emotion <= DinoModel::kHighestDownEmotion)
        return "mood_sad";
    return emotion <= DinoInteractionDialog::kHighestStrokedEmotion ? "mood_neutral" : "mood_happy";
}

} // namespace

DinoInfoCellView& DinoInfoCellView::SetModel(const DinoModel& dinoModel) {
    const DinoMetadataModel& species = dinoModel.metadata;
    const float share = static_cast<float>(dinoModel.emotion) / DinoModel::kContentEmotion;
    const BgType bgType = dinoModel.HaveNest() ? BgType::Type_2 : BgType::Type_1;

    GetObject().SetName("dinoInfoCell-" + DinoName(species));
    ShowPortrait(*Icon, species);
    dinoName->SetText(DinoName(species));
    visitPrice->SetText(TwHelper::DisplayCoin(Saturate<std::int64_t>(share * static_cast<float>(species.visitPrice))));
    bgImage->SetSkin(bgImages.at(static_cast<std::size_t>(bgType)));
    settleButton->GetObject().SetActive(!dinoModel.HaveNest());
    SetEmotion(dinoModel);
    SetRare(species.rarity);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetSettleButtonListener(std::function<void()> action) {
    settleButton->onClick.Clear();
    settleButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    settleButton->onClick.Add(std::move(action));
    return *this;
}

void DinoInfoCellView::SetEmotion(const DinoModel& dinoModel) const {
    emotionGO->SetActive(dinoModel.HaveNest());
    emotionFace->SetSprite(IconSprite(MoodFace(dinoModel.emotion)));
    // A fed dinosaur's mood goes past content, and it earns the more for it: the text says how far.
    emotion->SetText(fmt::format("{}%", dinoModel.emotion));
}

void DinoInfoCellView::SetRare(bool isRare) const {
    rareMark->SetActive(isRare);
    if (isRare)
        uiShiny->Play();
    else
        uiShiny->Stop();
}

} // namespace TWGame
