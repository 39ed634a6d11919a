// Every facility and every ad offer of the game, each offer once broken off and once watched. None of it may leave the
// player without touch, sound, HUD or camera.
#include "engine/core/Log.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"

#include <algorithm>

namespace Playtest {
namespace {

/// By the words under which their events are recorded.
constexpr const char* kRewardedOffers[] = {
    "level_up_dialog_double_money",
    "level_up_dialog_double_diamond",
    "level_up_dialog_get_rare_dino",
    "reward_dino_dialog",
    "no_money_alert",
    "npc_speed_up",
    "ticket_price_up",
    "get_more_money",
    "promote_all_dino_emotion",
    "collect_all_money",
    "feed_dino",
    "find_lost",
    "find_vehicle",
    "wharf_update",
    "gate_update",
    "invite_vip_npc",
    "cosplay",
};

void ExpectEveryOfferTaken(Player& player, const std::vector<std::string>& log) {
    for (const char* offer : kRewardedOffers) {
        for (const char* ending : {"break", "rewarded"}) {
            const auto records = [&](const std::string& line) {
                return line.find(fmt::format("label: {},", ending)) != line.npos &&
                       line.find(fmt::format("refer: {},", offer)) != line.npos;
            };
            player.Expect(std::ranges::any_of(log, records), fmt::format("\"{}\" for {}", ending, offer));
        }
    }
}

} // namespace

void PlayOffers(Player& player) {
    const Engine::Log::Capture log;
    Offers::TakeLevelRewards(player);
    Offers::HatchEgg(player);
    Offers::TakeBoosts(player);
    Offers::TakeWhatTurnsUp(player);
    Offers::RunTheRide(player);
    Offers::UseFacilities(player);
    Offers::WearCostumes(player);

    Offers::ExpectBackInThePark(player);
    player.Shot("end");
    ExpectEveryOfferTaken(player, log.Lines());
    player.Expect(log.Count("is stuck") == 0, "no visitor to get stuck");
}

} // namespace Playtest
