/*
 * Keeps the benches in step with the riders by asking, ten times a second, who is aboard. Each
 * pass first clears the seats whose rider has gone or is visible again, then gives free seats to
 * riders who have none. The swing itself is started and stopped by the ride's manager.
 */
#include "economy/rides/PirateShipPresenter.h"

#include "economy/revenue/ConsFunctionManager.h"
#include "economy/rides/PirateShipManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "visitors/npc/NPCPresenter.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr double kSeatCheckSeconds = 0.1;

} // namespace

void PirateShipPresenter::Start() {
    // The base class sets up the sound of the ride here.
    BaseEntertainmentPresenter::Start();
    Every(*this, kSeatCheckSeconds, kSeatCheckSeconds, [this] { RefreshSeats(); });
}

void PirateShipPresenter::StartPlaying() {
    entertainmentAnimation->Play();
}

void PirateShipPresenter::EndPlaying() {
    entertainmentAnimation->Rewind();
}

void PirateShipPresenter::RefreshSeats() {
    for (Seat& seat : seats) {
        // A hidden rider is still aboard and keeps its seat, so its likeness is not made anew on
        // each pass.
        if (seat.rider && !seat.rider->GetObject().IsActiveSelf())
            continue;
        seat.rider = nullptr;
        seat.place->DestroyChildren();
    }
    // Only the stage that stands has passengers, not the ghost of the next.
    if (!IsStanding())
        return;
    for (NPCPresenter* rider : Revenue().PirateShipManager->VisitorsAboard())
        SeatRider(*rider);
}

void PirateShipPresenter::SeatRider(NPCPresenter& rider) {
    const auto isTheirs = [&rider](const Seat& seat) { return seat.rider == &rider; };
    const auto free = std::ranges::find_if(seats, [](const Seat& seat) { return !seat.rider; });
    // Riders beyond the last bench get no likeness, though they ride all the same.
    if (free == seats.end() || std::ranges::any_of(seats, isTheirs))
        return;
    free->rider = rider;
    Instantiate(rider.NpcModel->MetaData->ID, free->place.Get());
}

} // namespace TWGame
