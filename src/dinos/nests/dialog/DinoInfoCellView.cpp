#include "dinos/nests/dialog/DinoInfoCellView.h"

#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace TWGame {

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
    constexpr std::array kFaces{"mood_sad", "mood_neutral", "mood_happy"}; // by DinoEmotionType
    emotionGO->SetActive(dinoModel.HaveNest());
    emotionFace->SetSprite(IconSprite(kFaces.at(static_cast<std::size_t>(dinoModel.EmotionType()))));
    // A fed dinosaur's mood goes past content, and it earns the more for it, but a share of content never reads as
    // more than all of it.
    emotion->SetText(fmt::format("{}%", std::clamp(dinoModel.emotion, 0, DinoModel::kContentEmotion)));
}

void DinoInfoCellView::SetRare(bool isRare) const {
    rareMark->SetActive(isRare);
    if (isRare)
        uiShiny->Play();
    else
        uiShiny->Stop();
}

} // namespace TWGame
