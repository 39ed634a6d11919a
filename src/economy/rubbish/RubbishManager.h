#pragma once

#include "app/SingletonMono.h"

#include <cstdint>

namespace TWGame {

/// Has the crowd drop litter, the more often the larger it is, and pays for each piece that the avatar picks up. The
/// pieces are its children, and are not saved.
class RubbishManager : public SingletonMono<RubbishManager> {
public:
    static constexpr char kRubbishTemplate[] = "Prefabs/Rubbish/Rubbish";

    void PlayerRecycleRubbish(Object& rubbish);

private:
    void Start() override;
    void TryDrop();

    std::int64_t genDuration_ = 0;        ///< milliseconds from the last drop to the next
    std::int64_t latelyGenRubbishTs_ = 0; ///< Unix milliseconds
};

} // namespace TWGame
