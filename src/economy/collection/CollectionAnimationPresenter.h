#pragma once

#include "app/Prelude.h"
#include "economy/collection/CollectionType.h"
#include "economy/collection/ScatterRandom.h"

#include <cstdint>
#include <functional>
#include <string>

namespace TWGame {

class CountTip;

/// Shows goods being collected: pieces burst out of its position one after another, hop, hover, and fly to a target.
/// The last piece brings up the "+count" tip and reports the end. Plays that overlap are counted together, so only one
/// of them does that.
class CollectionAnimationPresenter : public Component {
public:
    float flySpeed = 0.2f;      ///< seconds of the flight to the target
    float stayDuration = 0.35f; ///< seconds of hovering before it
    int emitSpeed = 1;          ///< pieces started each frame
    Ref<CountTip> countTip;     ///< optional

    /// Pieces are made from the template `itemKey`. Without a target nothing happens, not even the completion; a count
    /// of 0 completes at once.
    void Play(const std::string& itemKey, Object* target, CollectionType type, std::int64_t count,
              std::function<void()> onCompleted = {}, bool targetIsUI = true);
    /// Coins, diamonds or experience, to their counter.
    void PlayToHud(CollectionType type, std::int64_t count, std::function<void()> onCompleted = {});

    static int PieceCount(CollectionType type, std::int64_t count);

    void Start() override;

private:
    struct Flight {
        std::string itemKey;
        Vec3 start{0};
        Ref<Object> target;
        bool targetIsUI = true;
        CollectionType type = CollectionType::Custom;
        std::int64_t count = 0;
        std::function<void()> onCompleted;
    };

    void Emit(const Flight& flight);
    void PlayOnce(const Flight& flight, bool isLast);
    void EndHover(const Flight& flight, bool isLast);
    Random& Chance();

    int needShowCount_ = 0;            ///< pieces still to start, of all plays
    std::int64_t lastSoundTime1_ = -1; ///< of a piece starting, Unix milliseconds
    std::int64_t lastSoundTime2_ = -1; ///< of a piece being collected
    ScatterRandom random_;             ///< where the pieces land
};

} // namespace TWGame
