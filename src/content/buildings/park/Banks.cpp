// A bank for each part of the park, all under the same golden coin. A shop stands close behind each, so the coin
// keeps low and to the front.
#include "content/buildings/Building.h"
#include "content/buildings/Buildings.h"
#include "content/buildings/parts/Fittings.h"
#include "content/buildings/parts/Roofs.h"
#include "content/buildings/parts/SolidFit.h"
#include "content/buildings/parts/Walls.h"

namespace Content::Buildings {
namespace {

using namespace Palette;

constexpr Vec2 kPlot{7.8f, 6.2f};

void AddGiantCoin(Building& b, Vec3 seat, float radius) {
    Coin(b.crown, radius).At(0, radius * 0.92f, 0).Turn(-20, 0, 0).At(seat);
}

Shape CoinStack(Model& m, int coins) {
    return m.Group([&] {
        for (int coin = 0; coin < coins; ++coin)
            m.Cylinder(0.52f, 0.26f, coin % 2 == 0 ? Gold : GoldDark, 7)
                .Top(Yellow)
                .At(coin % 2 * 0.1f, coin * 0.26f, 0);
    });
}

Shape VaultDoor(Model& m, Color rim) {
    return m.Group([&] {
        m.Lathe({{1.3f, 0}, {1.3f, 0.25f}, {1.05f, 0.25f}, {0.95f, 0.4f}, {0, 0.4f}}, Banded({rim, rim, Slate, Silver}),
                10)
            .Turn(90, 0, 0);
        m.Rod({0, -0.65f, 0.5f}, {0, 0.65f, 0.5f}, 0.1f, GoldDark, 3).Around(3, {0, 0, 1});
        Roundel(m, 0.26f, Gold).At(0, 0, 0.62f);
    });
}

/// Columns and a pediment.
void HarbourBank(Building& b) {
    const Style style{Cladding::Plaster, Cream, Kerb, RoofForm::Gable, Teal, White};
    const Block hall{{0, 0.65f, -0.8f}, {6, 3.3f, 3.8f}};
    const Block portico{{0, 0.65f, -0.45f}, {6.2f, 3.3f, 4.6f}};
    Platform(b.yard, kPlot, Region::Harbour);
    b.yard.Box({7, 0.2f, 5.7f}, StoneLight).At(0, kFloor, -0.05f);
    b.yard.Box({6.6f, 0.2f, 5.1f}, White).At(0, kFloor + 0.2f, -0.3f);
    AddWalls(b, hall, style);
    Door(b.body, {1.6f, 2.2f}, Gold, TealDark).At(hall.Front());
    ArchedWindow(b.body, {0.85f, 1.5f}, White).At(hall.Front() + Vec3(2, 0.6f, 0)).Mirror();
    Column(b.body, hall.size.y, White).At(1.25f, hall.foot.y, 1.75f).Repeat(2, {1.5f, 0, 0}).Mirror();
    // She stops at the columns, not between them under the pediment, inside what is drawn of the bank.
    b.solids.push_back({portico.foot, portico.size});
    const Vec3 ridge = AddRoof(b.roof, portico, style, 1.6f);
    Clock(b.roof, 0.5f, Gold).At(0, portico.Top().y + 0.6f, 2);
    AddGiantCoin(b, ridge + Vec3(0, -0.1f, 1.5f), 1.35f);
    for (const float x : {-3.25f, 3.25f})
        AddSolidPieceAgainst(b, b.yard,
                             [&](Model& into, Vec3 shift) { CoinStack(into, 4).At(Vec3(x, kFloor, 2.5f) + shift); });
}

/// A stepped temple, overgrown.
void JungleBank(Building& b) {
    const Style style{Cladding::Masonry, SandDark, Moss, RoofForm::Terrace, Moss, Sand};
    Platform(b.yard, kPlot, Region::Jungle);
    Block step{{0, kFloor, -0.6f}, {6.6f, 2.2f, 4.4f}};
    Vec3 seat{};
    for (int tier = 0; tier < 3; ++tier) {
        AddWalls(b, step, style);
        seat = AddRoof(b.roof, step, style, 0.6f);
        step = {seat - Vec3(0, 0, 0.15f), {step.size.x - 1.8f, 1.25f, step.size.z - 1.2f}};
    }
    // The porch and its door stand out from the temple's wall, as solid as they are drawn.
    AddSolidPiece(b, b.body, [&] {
        b.body.Box({3.3f, 3.1f, 1.2f}, Sand).Taper(0.86f).At(0, kFloor, 1.7f);
        VaultDoor(b.body, Teal).Scale(0.92f).At(0, kFloor + 1.35f, 2.26f);
    });
    b.body.Box({3.4f, 0.4f, 1.4f}, Teal).At(0, kFloor + 3.1f, 1.7f);
    for (const float side : {-1.0f, 1.0f}) {
        // Each stands against the porch or what stands beside it, or leaves her room to pass: a new player was caught
        // between a torch and the porch, and stood still.
        AddSolidPieceAgainst(
            b, b.yard, [&](Model& into, Vec3 shift) { Torch(into).At(Vec3(side * 2.15f, kFloor, 2.7f) + shift); });
        AddSolidPieceAgainst(b, b.yard, [&](Model& into, Vec3 shift) {
            CoinStack(into, 3).At(Vec3(side * 3.15f, kFloor, 2.4f) + shift);
        });
    }
    Scenery(b.roof, "fern", 0.7f).At(2.9f, 2.7f, 0.9f).Mirror();
    AddGiantCoin(b, seat + Vec3(0, 0, 0.7f), 1.45f);
}

/// A keep between two turrets.
void HighlandBank(Building& b) {
    const Style style{Cladding::Masonry, Stone, StoneDark, RoofForm::Battlements, RedDark, StoneLight};
    const Style turretStyle{Cladding::Masonry, StoneLight, StoneDark, RoofForm::Tent, Red, RedDark};
    const Block keep{{0, kFloor, -0.4f}, {5, 4.4f, 4.4f}};
    Platform(b.yard, kPlot, Region::Highland);
    AddWalls(b, keep, style);
    AddSolidPiece(b, b.body, [&] { VaultDoor(b.body, Gold).Scale(1.1f).At(keep.Front() + Vec3(0, 1.5f, 0)); });
    ArchedWindow(b.body, {0.7f, 1}, StoneDark, Lemon).At(keep.Front() + Vec3(-1, 3.05f, 0)).Repeat(3, {1, 0, 0});
    AddGiantCoin(b, AddRoof(b.roof, keep, style, 1.2f) + Vec3(0, 0, 1.1f), 1.5f);
    for (const float x : {-2.8f, 2.8f}) {
        const Block turret{{x, kFloor, 1.6f}, {1.8f, 4.4f, 1.8f}, true};
        AddWalls(b, turret, turretStyle);
        ArchedWindow(b.body, {0.6f, 1.1f}, StoneDark, Lemon).At(turret.Front() + Vec3(0, 2.3f, 0));
        Pennant(b.crown, 0.8f, Gold).At(AddSpire(b.roof, turret, turretStyle, 2) - Vec3(0, 0.1f, 0));
    }
}

} // namespace

void RegisterBanks() {
    AddBuilding("bank_1", HarbourBank);
    AddBuilding("bank_2", JungleBank);
    AddBuilding("bank_3", HighlandBank);
}

} // namespace Content::Buildings
