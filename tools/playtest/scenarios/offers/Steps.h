#pragma once

#include "playtest/Player.h"

#include <cstdint>
#include <functional>
#include <string_view>

// What the chapters of the `offers` scenario share.
namespace Playtest::Offers {

/// By when an ad that is watched has closed itself and paid out.
inline constexpr double kAdSeconds = 8;

std::int64_t Coins();
std::int64_t Diamonds();

/// Takes a picture once things have come to rest.
void Show(Player& player, std::string_view name, double afterSeconds = 0.6);
void Film(Player& player, std::string_view name, int shots, double interval);

/// Takes the offer twice: breaks its ad off, which must grant nothing, and then watches it. `reopen` is for an offer
/// that goes away when it is taken.
void TakeOffer(Player& player, const std::function<void()>& press, const Player::Condition& isGranted,
               const std::function<void()>& reopen = {});
void TakeOffer(Player& player, std::string_view button, const Player::Condition& isGranted,
               const std::function<void()>& reopen = {});

/// Closes whatever has opened, or is about to, until the park takes touches.
void ClearTheScreen(Player& player);
/// Walks there, and on again if a dialog that takes the touches ends the walk.
void GoTo(Player& player, Engine::Vec3 point);
void GoToDoorstep(Player& player, std::string_view constructionID);
/// Pays for the building on its price board, and steps off before the next stage is offered there.
void Build(Player& player, std::string_view constructionID);

/// Touch on, sound on, the HUD shown and the camera behind the avatar.
void ExpectBackInThePark(Player& player);

} // namespace Playtest::Offers
