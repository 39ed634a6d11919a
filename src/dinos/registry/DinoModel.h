#pragma once

#include "dinos/registry/DinoMetadataModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TWGame {

/// One dinosaur, with its nest and its mood. The registry, the views and the dialogs all share the same record.
struct DinoModel {
    enum class DinoEmotionType { Down, Normal, High };

    static constexpr int kContentEmotion = 100; ///< the mood it hatches with, at which it earns its visit price
    static constexpr int kHighestDownEmotion = 70;
    static constexpr int kLowestHighEmotion = 110;

    explicit DinoModel(std::string metaID = {});

    std::string id;
    std::string metaID;
    bool unlocked = false; ///< the player owns it
    std::string nestedID;
    int emotion = kContentEmotion;
    std::int64_t emotionLatelyUpdateTs = 0; ///< Unix milliseconds
    DinoMetadataModel metadata;

    bool HaveNest() const { return !nestedID.empty(); }
    DinoEmotionType EmotionType() const;

    void Members(auto& member) {
        member("id", id);
        member("meta_id", metaID);
        member("unlocked", unlocked);
        member("nested_id", nestedID);
        member("emotion", emotion);
        member("emotion_lately_update_ts", emotionLatelyUpdateTs);
        member("metadata", std::as_const(metadata)); // the table, not the save, says what a species is like
    }
};

using DinoModelPtr = std::shared_ptr<DinoModel>;
using DinoModels = std::vector<DinoModelPtr>;

} // namespace TWGame
