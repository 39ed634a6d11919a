/*
 * Gives a new record its own id and a mood clock that starts now, and sorts moods into three
 * bands.
 */
#include "dinos/registry/DinoModel.h"

#include "app/Prelude.h"
#include "app/net/BaseUtilities.h"

namespace TWGame {

DinoModel::DinoModel(std::string metaID)
    : id(BaseUtilities::UUID()), metaID(std::move(metaID)), emotionLatelyUpdateTs(BaseUtilities::GetTimestampInMS()) {}

// Moods up to 70 are Down, 71 to 109 Normal, and 110 or more High.
DinoModel::DinoEmotionType DinoModel::EmotionType() const {
    if (emotion <= kHighestDownEmotion)
        return DinoEmotionType::Down;
    return emotion < kLowestHighEmotion ? DinoEmotionType::Normal : DinoEmotionType::High;
}

} // namespace TWGame
