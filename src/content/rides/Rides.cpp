/*
 * Registers the pirate ship's five stages as model templates and gives entertainment buildings
 * their ride. A template puts together the still parts and the ship, with its seats as the ship's
 * children. The view, added to a building later, finds the ship by its name, makes a swinging clip
 * for it, and hands clip, seats and music to the presenter. So the names and the children made in
 * `BuildStage` are what `AddRideView` relies on. The walkways use the measures of `ShipDesign.h`,
 * as the drawn jetty does, and must change along with it.
 */
#include "content/rides/Rides.h"

#include "app/Layers.h"
#include "app/audio/SoundEffectSwitch.h"
#include "content/facilities/Facilities.h"
#include "content/kit/Models.h"
#include "content/rides/ShipDesign.h"
#include "content/scene/Solids.h"
#include "content/sounds/Sounds.h"
#include "content/world/ParkHooks.h"
#include "economy/rides/PirateShipManager.h"
#include "economy/rides/PirateShipPresenter.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "world/scene/DelayBuildNavMeshPresenter.h"

#include <array>

namespace Content {

using namespace Engine;
using namespace Palette;
using namespace Rides;
using namespace TWGame;

namespace {

// The values follow the order of the fields in `ShipDesign`. The stage number goes into the
// template's name and the models' keys, so it must differ from row to row.
constexpr std::array<ShipDesign, 5> kDesigns{{
    // stage, length, beam, axle, benches, hull, trim, sail, stripe, frame, figurehead
    {1, 7.6f, 3.2f, 9.4f, 3, Wood, Cream, White, Red, WoodDark, Green},
    {2, 9, 3.4f, 10, 4, Blue, White, White, Amber, Red, Orange},
    {3, 10.2f, 3.6f, 10.6f, 4, Orange, Cream, Cream, Teal, Slate, Lime},
    {4, 11.4f, 3.8f, 11.2f, 5, Plum, Gold, White, Rose, Teal, Mint},
    {5, 12.8f, 4, 11.8f, 6, RedDark, Gold, Charcoal, Gold, Navy, Gold},
}};

/// Degrees at each turning point: it works itself up, and settles before the ride ends.
constexpr std::array<float, 13> kSwings{0, -10, 22, -34, 45, -54, 58, -58, 50, -36, 20, -7, 0};
// Kept back from the playing time, so that the ship hangs level for a moment before the ride is
// over.
constexpr float kRestSeconds = 0.4f;

constexpr float kRiderScale = 0.72f;
constexpr float kRiderYaw = 135; // to the bow, but with an eye on the camera
constexpr float kApproachEastX = 18;
constexpr float kApproachHalfWidth = 2;

void BuildStage(Object& root, const ShipDesign& design) {
    // The key holds the stage as well as the part, since the same part has another shape at
    // another stage.
    const auto addPart = [&](const std::string& name, Model (*build)(const ShipDesign&),
                             Vec3 position = {}) -> MeshRenderer& {
        const std::string key = fmt::format("pirate_ship_{}/{}", design.stage, name);
        return AttachModel(root.AddChild(name, position), key, [&] { return build(design); });
    };
    addPart("Cove", Cove);
    addPart("Jetty", Jetty);
    addPart("Frame", Frame);
    // The ship's model has its origin on the axle, so turning this object swings it about the
    // axle. Give it no children but seats: `AddRideView` takes whatever is under it for one.
    Object& ship = addPart("Ship", Ship, {0, design.axleHeight, kShipZ}).GetObject();
    for (const Vec3& place : SeatPlaces(design))
        ship.AddChild("Seat", place).SetLocalEuler({0, kRiderYaw, 0}).SetLocalScale(kRiderScale);
}

KeyframeClip Swinging(Object& ship) {
    // Thirteen turning points have twelve gaps between them. The last key, at 0 degrees, thus
    // falls `kRestSeconds` before the end of the play. More entries in `kSwings` make quicker
    // swings, not a longer ride.
    constexpr float kSwingSeconds = (PirateShipManager::kPlaySeconds - kRestSeconds) / (kSwings.size() - 1);
    Curve<Vec3> roll;
    for (std::size_t i = 0; i < kSwings.size(); ++i)
        roll.Add(kSwingSeconds * static_cast<float>(i), {0, 0, kSwings[i]});
    KeyframeClip clip;
    clip.Rotation(ship, std::move(roll));
    return clip;
}

/// From the road, up the ramp and onto the platform.
void AddWayAboard(Object& functions) {
    // `west` and `east` hold x and height, so a floor may slope. Its four corners are split into
    // two triangles along one diagonal.
    const auto addFloor = [&functions](Vec2 west, Vec2 east, float south, float north) {
        AddWalkway(functions, AgentTypes::kEntertainmentEnter,
                   {{west, south}, {west, north}, {east, north}, {east, south}}, {0, 1, 2, 0, 2, 3});
    };
    constexpr float kSouth = kRampZ - kRampHalfWidth;
    constexpr float kNorth = kRampZ + kRampHalfWidth;
    // The plot reaches as far east as the platform does west, to 8.2.
    constexpr float kPlotEastX = -kPlatformWestX;
    // Four floors from east to west. Neighbours meet at the same x and height, so that the way has
    // no gap or step: change an end in both.
    addFloor({kPlotEastX, 0}, {kApproachEastX, 0}, kRampZ - kApproachHalfWidth, kRampZ + kApproachHalfWidth);
    addFloor({kRampFootX, 0}, {kPlotEastX, 0}, kSouth, kNorth);
    addFloor({kRampHeadX, kPlatformHeight}, {kRampFootX, 0}, kSouth, kNorth);
    addFloor({kPlatformWestX, kPlatformHeight}, {kRampHeadX, kPlatformHeight}, kSouth, kPlatformNorthZ);

    // The surface has the same agent type as the floors above, which are meant for those who come
    // to ride.
    Object& builder = functions.AddChild("WayAboard");
    builder.Add<ZOLT::Game::PlayRoom::DelayBuildNavMeshPresenter>().meshSurface =
        builder.Add<NavSurface>(AgentTypes::kEntertainmentEnter);
}

AudioSource& AddShanty(Object& functions) {
    Object& speaker = functions.AddChild("Shanty");
    AudioSource& source = AddSound(speaker, "PirateShip");
    source.loop = true;
    speaker.Add<SoundEffectSwitch>();
    return source;
}

void AddRideView(const BuildingParts& building) {
    AddShopView(building);
    AddWayAboard(building.functions);

    auto& view = building.root.Add<PirateShipPresenter>();
    Object& ship = building.model.Child("Ship");
    // The clip moves the ship itself, and the seats go along as its children.
    view.entertainmentAnimation = ship.Add<ClipPlayer>(Swinging(ship));
    // The seats keep the order of `SeatPlaces`: the near side from stern to bow, then the far
    // side.
    for (Object* place : ship.Children())
        view.seats.push_back({place});

    // The shanty fades out over the same distance as the park's music fades in.
    AudioSource& shanty = AddShanty(building.functions);
    shanty.minDistance = view.MinBGMDistance();
    shanty.maxDistance = view.MaxBGMDistance();
    view.entertainmentAudioSource = shanty;
}

} // namespace

void RegisterRides(Assets& assets) {
    for (const ShipDesign& design : kDesigns) {
        // The reference is to an element of `kDesigns`, which lasts as long as the program, so the
        // template may be built long after this loop.
        assets.AddTemplate(fmt::format("Models/Constructions/pirate_ship_{}", design.stage),
                           [&design](Object& root) { BuildStage(root, design); });
    }
    ExtendBuildings(FunctionType::EntertainmentFacilities, AddRideView);
}

} // namespace Content
