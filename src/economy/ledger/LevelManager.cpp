/*
 * Gathers experience, raises the level when the table's requirement is met, and remembers levels
 * whose reward is still to be taken. Awake has to load the table before experience is added, since
 * without a row no level can be left.
 */
#include "economy/ledger/LevelManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "economy/collection/FlyGoods.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "hud/rewards/LevelUpDialog.h"

#include <algorithm>
#include <limits>

namespace TWGame {

void LevelManager::Awake() {
    level_ = Level();
    exp_ = Saved::Int64(Keys::EXP_KEY, 0, {.least = 0});
    levelInfos_ = LoadTable<LevelInfoModel>("Data/Level");
    owedLevels_ = Saved::Read<std::vector<int>>(Keys::OWED_LEVELS_KEY);
    // CelebrateOwedLevels dereferences the row of each owed level unchecked, so levels without a
    // row must go here.
    if (std::erase_if(owedLevels_, [this](int owed) { return !LevelInfo(owed); }) > 0)
        Saved::KeepAside(Keys::OWED_LEVELS_KEY, "it names levels that the game does not have");
    OnLevelChanged(level_);
    OnExpChanged(exp_);
}

void LevelManager::Save() const {
    Saved::SetInt(Keys::LEVEL_KEY, Level());
    Saved::SetInt64(Keys::EXP_KEY, exp_);
    Saved::Write(Keys::OWED_LEVELS_KEY, owedLevels_);
}

int LevelManager::Level() const {
    // level_ is 0 until Awake, and until then the saved level is read, or 1 if there is none.
    return level_ > 0 ? level_ : Saved::Int(Keys::LEVEL_KEY, 1, {.least = 1});
}

std::int64_t LevelManager::CurrentLvMaxExp() const {
    const LevelInfoModel* info = levelInfos_.Find(std::to_string(Level()));
    return info ? info->exp : std::numeric_limits<std::int64_t>::max();
}

const LevelInfoModel* LevelManager::LevelInfo(int level) const {
    Log::Info("level{}", level);
    return levelInfos_.Find(std::to_string(level));
}

void LevelManager::IncreaseExp(std::int64_t value) {
    exp_ = std::max<std::int64_t>(0, SaturatingAdd(exp_, value));
    // Read before LevelUP, which changes the level and with it the requirement. With 90 gathered,
    // 100 needed and a gain of 250, the level rises once and 240 remain, even if that would
    // suffice for the next level.
    const std::int64_t needed = CurrentLvMaxExp();
    // The maximum stands for a level without a row, so even experience that has saturated there
    // does not raise the level.
    if (exp_ >= needed && needed != std::numeric_limits<std::int64_t>::max()) {
        LevelUP();
        exp_ = std::max<std::int64_t>(0, exp_ - needed);
    }
    FlyGoods(CollectionType::Exp, value);
    OnExpChanged(exp_);
}

void LevelManager::LevelUP() {
    level_ = SaturatingAdd(Level(), 1);
    Tracker::Send("attribute", "level", "up", {.extra = {{"level", level_}}});
    Bus().PostNotification(Notification::LevelUp);
    OnLevelChanged(level_);
    // A level beyond the table is still reached, but it has no reward and so is not owed.
    if (const LevelInfoModel* info = LevelInfo(level_)) {
        owedLevels_.push_back(level_);
        Dialogs().GetLevelUpDialog().Celebrate(*info);
    }
}

void LevelManager::CelebrateOwedLevels() const {
    for (const int level : owedLevels_)
        Dialogs().GetLevelUpDialog().Celebrate(*LevelInfo(level));
}

} // namespace TWGame
