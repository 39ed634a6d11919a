// The three wharves. The pier between them and the quay belongs to the land: a wharf builds out over the water on both
// sides of it, with its deck at y = 0. They are not turned, so their fronts face -z.
#include "content/buildings/Building.h"
#include "content/buildings/Buildings.h"
#include "content/buildings/parts/Fittings.h"
#include "content/buildings/parts/Roofs.h"
#include "content/buildings/parts/Walls.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace Content::Buildings {
namespace {

using namespace Palette;

constexpr float kSeaLevel = -3.5f;
constexpr Vec3 kStage{6.05f, 0, -0.2f}; ///< the middle of one side's deck, while the wharf still faces +z
constexpr Vec2 kStageSize{3.5f, 5.4f};
constexpr Vec3 kOtherStage{-kStage.x, 0, kStage.z};
constexpr Vec3 kMast{4.5f, 0, 2.3f};
constexpr float kMastHeight = 3.2f;
constexpr float kLipHeight = -0.05f;
/// From the middle of a stage's sea edge, where its lifebuoy hangs.
constexpr float kBuoyClearance = 0.65f;

void AddStages(Model& m, Color paint, Color flag) {
    constexpr int kPlanks = 6;
    constexpr float kPitch = kStageSize.y / kPlanks;
    m.Group([&] {
         m.Box({kStageSize.x, 0.5f, kStageSize.y}, paint).At(0, -0.52f, 0);
         for (int plank = 0; plank < kPlanks; ++plank) {
             Panel(m, {kStageSize.x - 0.3f, kPitch - 0.08f}, plank % 2 == 0 ? WoodLight : Tan)
                 .Turn(-90, 0, 0)
                 .At(0, 0, kStageSize.y / 2 - 0.1f - plank * (kPitch - 0.02f));
         }
         m.Cylinder(0.28f, -kSeaLevel, WoodDark, 5).At(1.3f, kSeaLevel - 0.4f, 2.25f).Mirror().MirrorZ();
     })
        .At(kStage)
        .Mirror();
    Lifebuoy(m).At(kStage + Vec3(0, -0.6f, kStageSize.y / 2 + 0.12f)).Mirror();
    m.Cylinder(0.12f, kMastHeight, White, 4).At(kMast).Mirror();
    Pennant(m, 0.9f, flag).At(kMast + Vec3(0, kMastHeight, 0)).Mirror();
    // Under the sea edge of each stage, either side of its lifebuoy: overhead it would hang between the camera and the
    // avatar, and across the pier it would hang from what belongs to the land.
    const Vec3 lip = kStage + Vec3(0, kLipHeight, kStageSize.y / 2 + 0.05f);
    const Vec3 corner{kStageSize.x / 2 - 0.1f, 0, 0};
    const Vec3 buoy{kBuoyClearance, 0, 0};
    Bunting(m, lip - corner, lip - buoy, 2).Mirror();
    Bunting(m, lip + buoy, lip + corner, 2).Mirror();
}

void AddTicketOffice(Building& b, const Block& block, const Style& style) {
    AddWalls(b, block, style);
    Window(b.body, {1.7f, 1.2f}, White).At(block.Front() + Vec3(0, 0.9f, 0));
    b.body.Box({2, 0.15f, 0.5f}, WoodLight).At(block.Front() + Vec3(0, 0.8f, 0.2f));
    Awning(b.body, {2.3f, 0.55f}, style.roof, White).At(block.Front() + Vec3(0, 2.55f, 0.05f));
    DressSides(b.body, block, [&](float) { Porthole(b.body, 0.5f, White).At(0, 1.7f, 0); });
}

Shape Anchor(Model& m, Color color) {
    return m.Group([&] {
        m.Box({0.3f, 1.7f, 0.3f}, color).At(0, 0.1f, 0);
        m.Box({1.1f, 0.24f, 0.34f}, color).At(0, 1.3f, 0);
        m.Torus(0.27f, 0.11f, color, 6, 3).Turn(90, 0, 0).At(0, 2, 0);
        m.Tube({{0, 0.12f, 0}, {0.55f, 0.25f, 0}, {0.9f, 0.7f, 0}}, 0.2f, 0.14f, color, 4).Mirror();
        m.Spike({0.86f, 0.6f, 0}, {1.05f, 1.15f, 0}, 0.32f, color).Mirror();
    });
}

void TurnToTheSea(Building& b) {
    for (Model* part : {&b.body, &b.roof, &b.crown})
        Shape(*part, 0).Turn(0, 180, 0);
    for (Model& tier : b.grandeur)
        Shape(tier, 0).Turn(0, 180, 0);
}

struct Dressing {
    Color paint;       ///< of the stages
    Color flag;        ///< of the pennants
    Color roof;        ///< of the pavilion
    Vec3 pavilion;     ///< where it stands, on a stage
    Vec2 pavilionHalf; ///< across and along
    bool seaLanterns;  ///< where the wharf has none at the ends of its stages
    Block office;      ///< the ticket office, whose eaves are gilded
};

/// What a wharf's second, third and fourth levels add: lanterns and flags; gold and bunting; a roofed pavilion.
void AddGrandeur(Building& b, const Dressing& dressing) {
    constexpr Vec3 kSeaCorner{1.45f, 0, kStageSize.y / 2 - 0.3f}; // of a stage, on the outer side
    constexpr Vec3 kLandCorner{1.45f, 0, -kStageSize.y / 2 + 0.3f};
    constexpr float kPoleHeight = 4.6f;
    Model& lights = b.grandeur.emplace_back();
    Lantern(lights, dressing.paint).Scale(0.85f).At(kStage + kLandCorner * Vec3(-1, 1, 1)).Mirror();
    if (dressing.seaLanterns)
        Lantern(lights, dressing.paint).Scale(0.85f).At(kStage + kSeaCorner).Mirror();
    lights
        .Group([&] {
            lights.Cylinder(0.11f, kPoleHeight, White, 5);
            lights.Ball(0.2f, Gold, 5).At(0, kPoleHeight, 0);
            lights
                .Face({{0, kPoleHeight - 0.1f, 0}, {0, kPoleHeight - 1.2f, 0}, {1.9f, kPoleHeight - 0.65f, 0.1f}},
                      dressing.flag)
                .TwoSided();
        })
        .At(kStage + kLandCorner)
        .Mirror();
    Pennant(lights, 0.9f, Gold).At(kMast + Vec3(0, kMastHeight - 0.9f, 0)).Mirror();

    Model& gold = b.grandeur.emplace_back();
    gold.Box({kStageSize.x + 0.16f, 0.18f, kStageSize.y + 0.16f}, Gold).At(kStage + Vec3(0, -0.32f, 0)).Mirror();
    gold.Ball(0.3f, Gold, 6).At(kStage + Vec3(1.3f, 0.15f, 2.25f)).Mirror().MirrorZ();
    const Block& office = dressing.office;
    gold.Box({office.size.x + 0.45f, 0.3f, office.size.z + 0.45f}, Gold).At(office.Top() - Vec3(0, 0.2f, 0));
    gold.Ball(0.28f, Lemon, 6)
        .At(office.Top() + Vec3(office.size.x / 2 + 0.22f, 0.1f, office.size.z / 2 + 0.22f))
        .Mirror()
        .MirrorZ();
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 outer{side * (kStage.x + kStageSize.x / 2 - 0.05f), 2.1f, kStage.z};
        Bunting(gold, outer + Vec3(0, 0, kSeaCorner.z), outer + Vec3(0, 0, kLandCorner.z), 6);
    }

    Model& pavilion = b.grandeur.emplace_back();
    const Vec2 half = dressing.pavilionHalf;
    constexpr float kEaves = 2.9f;
    pavilion
        .Group([&] {
            Column(pavilion, kEaves, White).Scale(0.5f, 1, 0.5f).At(half.x, 0, half.y).Mirror().MirrorZ();
            pavilion.Box({2 * half.x + 0.5f, 0.3f, 2 * half.y + 0.5f}, Gold).At(0, kEaves, 0);
            pavilion.Cone(1, 1.5f, dressing.roof, 4)
                .Turn(0, 45, 0)
                .Scale(half.x + 0.45f, 1, half.y + 0.45f)
                .Scale(std::sqrt(2.0f), 1, std::sqrt(2.0f))
                .At(0, kEaves + 0.3f, 0);
            pavilion.Ball(0.25f, Gold, 6).At(0, kEaves + 1.85f, 0);
            Pennant(pavilion, 0.9f, dressing.flag).At(0, kEaves + 1.9f, 0);
            Bunting(pavilion, {-half.x, kEaves, half.y + 0.25f}, {half.x, kEaves, half.y + 0.25f}, 5);
        })
        .At(dressing.pavilion);
}

/// A ticket hut under an anchor, and somewhere to wait.
void Jetty(Building& b) {
    const Style style{Cladding::Boards, White, Blue, RoofForm::Tiles, Blue, White};
    const Block office{kStage + Vec3(0, 0, -0.5f), {2.8f, 2.9f, 3}};
    AddStages(b.body, Blue, Red);
    AddTicketOffice(b, office, style);
    Anchor(b.crown, Gold).At(AddRoof(b.roof, office, style, 1.1f));
    Scenery(b.body, "parasol", 0.9f).At(kOtherStage + Vec3(0, 0, -1));
    Scenery(b.body, "crates", 0.85f).At(kOtherStage + Vec3(0, 0, 1.8f));
    Barrel(b.body, Red).Scale(0.8f).At(kStage + Vec3(1, 0, 1.95f));
    AddGrandeur(b, {Blue, Red, Red, kOtherStage + Vec3(0, 0, -1), {1.45f, 1.4f}, true, office});
    TurnToTheSea(b);
}

void AddCrane(Model& m) {
    const Vec3 head{0, 4.6f, 0};
    const Vec3 tip{-0.4f, 5.6f, 2.3f};
    m.Group([&] {
         m.Cylinder(1.1f, 0.5f, Slate);
         m.Box({1.7f, 1.7f, 1.9f}, Amber, 0.15f).At(0, 0.5f, 0);
         Window(m, {1.2f, 0.8f}, Charcoal).At(0, 1.1f, 0.92f);
         m.Box({0.6f, 2.5f, 0.6f}, Amber).Taper(0.5f).At(0, 2.2f, 0);
         m.Rod({0, 2.2f, 0.4f}, tip, 0.22f, Orange, 4);
         m.Rod(head, tip, 0.06f, Charcoal, 3);
         m.Rod(tip, tip - Vec3(0, 2.2f, 0), 0.06f, Charcoal, 3);
         Barrel(m, Red).At(tip - Vec3(0, 3.3f, 0));
     }).At(kOtherStage + Vec3(0, 0, -1.2f));
}

/// A boathouse under a ship's wheel, and a crane.
void CargoWharf(Building& b) {
    const Style style{Cladding::Boards, Coral, White, RoofForm::Gable, Teal, White};
    const Block office{kStage + Vec3(0, 0, -0.5f), {2.9f, 3, 3.8f}};
    AddStages(b.body, Teal, Yellow);
    AddTicketOffice(b, office, style);
    const Vec3 ridge = AddRoof(b.roof, office, style, 1.6f);
    b.crown
        .Group([&] {
            b.crown.Torus(0.8f, 0.17f, Wood, 8, 4).Turn(90, 0, 0);
            b.crown.Rod({0, -1.25f, 0}, {0, 1.25f, 0}, 0.11f, WoodLight, 4).Around(3, {0, 0, 1});
            b.crown.Ball(0.3f, Gold, 6);
        })
        .At(ridge + Vec3(0, 1, 0.8f));
    AddCrane(b.crown);
    Scenery(b.body, "crates").At(kOtherStage + Vec3(0, 0, 1.6f));
    AddGrandeur(b, {Teal, Yellow, Coral, kStage + Vec3(0, 0, 2.05f), {1.45f, 0.5f}, true, office});
    TurnToTheSea(b);
}

/// A domed terminal behind a portico, and a clock tower with a lamp on top: the grandest of the three.
void GrandWharf(Building& b) {
    const Style style{Cladding::Plaster, Cream, Navy, RoofForm::Dome, Navy, Blue};
    const Block office{kStage + Vec3(0, 0, -0.6f), {2.9f, 3.2f, 3.2f}};
    const Block tower{kOtherStage + Vec3(0, 0, -0.6f), {2.4f, 5.6f, 2.4f}};
    const Block lamp{tower.Top(), {1.5f, 1.1f, 1.5f}};
    AddStages(b.body, Navy, Gold);
    AddTicketOffice(b, office, style);
    b.body.Box({office.size.x + 0.3f, 0.25f, office.size.z + 0.3f}, Gold).At(office.Top() - Vec3(0, 0.3f, 0));
    Star(b.crown, 0.9f, Gold).At(AddRoof(b.roof, office, style, 1.6f) + Vec3(0, 0.7f, 0));
    b.body
        .Group([&] {
            Column(b.body, 2.9f, White).At(1.6f, 0, 0).Mirror();
            b.body.Box({3.9f, 0.35f, 0.9f}, White).Top(Gold).At(0, 2.9f, -0.2f);
            Pennant(b.body, 0.8f, Red).At(1.6f, 3.25f, 0).Mirror();
        })
        .At(office.Front() + Vec3(0, 0, 0.55f));

    AddWalls(b, tower, style);
    Door(b.body, {1.5f, 2.4f}, Gold, Navy).At(tower.Front());
    Clock(b.body, 0.9f, Gold).At(tower.Front() + Vec3(0, 3.95f, 0));
    DressSides(b.body, tower, [&](float) { ArchedWindow(b.body, {0.8f, 1.3f}, Gold, Glass).At(0, 3.3f, 0); });
    b.body.Box({tower.size.x + 0.3f, 0.25f, tower.size.z + 0.3f}, Gold).At(tower.foot + Vec3(0, 2.65f, 0));
    b.body.Box({tower.size.x + 0.5f, 0.3f, tower.size.z + 0.5f}, Navy).Top(Gold).At(tower.Top() - Vec3(0, 0.3f, 0));
    b.body.Box(lamp.size, Glass).At(lamp.foot);
    Column(b.body, lamp.size.y, Gold).Scale(0.45f, 1, 0.45f).At(lamp.foot + Vec3(0.7f, 0, 0.7f)).Mirror().MirrorZ();
    b.body.Ball(0.42f, Lemon, 6).At(lamp.foot + Vec3(0, 0.55f, 0));
    const Style gilded{style.cladding, style.wall, style.trim, style.roofForm, Navy, Gold};
    Pennant(b.crown, 0.9f, Red).At(AddSpire(b.roof, lamp, gilded, 1.6f) - Vec3(0, 0.1f, 0));

    Lantern(b.body, Navy).At(kStage + Vec3(1.35f, 0, 2.2f)).Mirror();
    Scenery(b.body, "flowerbed", 0.7f).At(kOtherStage + Vec3(0.3f, 0, 1.9f));
    AddGrandeur(b, {Navy, Red, Navy, kOtherStage + Vec3(0, 0, 1.75f), {1.45f, 0.8f}, false, office});
    TurnToTheSea(b);
}

/// Timber and a barrier on a pier that has no wharf yet. It stands in the sea.
void IdlePier(Building& b) {
    constexpr Vec3 kSite{0, -kSeaLevel, 3.4f};
    constexpr int kStripes = 9;
    constexpr float kStripeWidth = 0.7f;
    Model& m = b.body;
    m.Group([&] {
         m.Box({0.22f, 1.5f, 0.7f}, White).Taper(0.5f).At(2.7f, 0, -1.7f).Mirror();
         for (int stripe = 0; stripe < kStripes; ++stripe) {
             m.Box({kStripeWidth, 0.5f, 0.14f}, stripe % 2 == 0 ? Red : White)
                 .At(kStripeWidth * (stripe - (kStripes - 1) / 2.0f), 0.9f, -1.95f);
         }
         m.Box({0.6f, 0.3f, 2.8f}, WoodDark).At(-2.3f, 0, 0.5f).Repeat(2, {0.7f, 0, 0});
         m.Box({0.6f, 0.3f, 2.8f}, Cream).Turn(0, 10, 0).At(-1.95f, 0.3f, 0.5f);
         Scenery(m, "crates").Turn(0, 80, 0).At(1.8f, 0, 1);
         Barrel(m, Blue).At(2.1f, 0, -0.7f);
         m.Lathe({{0.42f, 0}, {0.26f, 0.4f}, {0.16f, 0.7f}, {0.06f, 1}}, Banded({Orange, White}), 6).At(0, 0, 0.9f);
     }).At(kSite);
    b.solids.push_back({kSite, {5.4f, 4, 3.8f}});
}

/// The game puts the timber in the middle of a tile, and a side pier lies nearer to the main one than that.
class OntoThePier : public Engine::Component {
public:
    void Start() override {
        constexpr float kPierX = 16;
        const Vec3 place = GetObject().Position();
        GetObject().SetPosition({std::copysign(kPierX, place.x), place.y, place.z});
    }
};

} // namespace

void RegisterWharves() {
    AddBuilding("wharf_1", Jetty);
    AddBuilding("wharf_2", CargoWharf);
    AddBuilding("wharf_3", GrandWharf);
    AddBuildingTemplate("Props/IdlePier", IdlePier);
    Engine::Service<Engine::Assets>().AddTemplate(
        "Prefabs/Constructions/Objects/WharfSegmentObj",
        [](Engine::Object& root) { Engine::Instantiate("Props/IdlePier", &root).Add<OntoThePier>(); });
}

} // namespace Content::Buildings
