/*
 * Shows one nest's dinosaurs and passes questions about the nest on to NestManager by nestID.
 * Dinosaurs appear by two paths that meet in GenDinoObj: PlaceResidents puts out those who already
 * live here, and ReceivedDinoSettled has a newcomer flown in by drone. Both refresh navPointObjs_
 * first and stop when it is empty, since PickFreePoint throws without points. dinos_ records who
 * is already out, which prevents doubles and shows which points are taken.
 */
#include "dinos/nests/NestPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/Tags.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSurface.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr double kResidentsDelaySeconds = 1; // the nest's other grounds are in place by then
constexpr Vec3 kFacingTheCamera{0, 180, 0};
constexpr float kAmpleRoom = 9; // a point this far from every dinosaur is as free as any
constexpr float kCratedScale = 0.25f;
constexpr float kUnpackSeconds = 0.45f;

NestManager& Nests() {
    return *Park().nestManager;
}

void Unpack(Object& dino) {
    // Called when the drone's crate opens. The dinosaur has been inactive until now and grows from
    // a quarter of its size to full size.
    Tweens::Scale(dino.SetActive(true).SetLocalScale(kCratedScale), 1, kUnpackSeconds).Eased(Ease::OutBack);
}

} // namespace

NestModel& NestPresenter::NestModel() const {
    return Nests().NestModelForID(nestID);
}

DinoModels NestPresenter::UnNestedDinoModelsWithNestID() const {
    return Nests().UnNestedDinoModelsWithNestID(nestID);
}

DinoModels NestPresenter::NestedDinoModelsWithNestID() const {
    return Nests().NestedDinoModelsWithNestID(nestID);
}

int NestPresenter::StarValue() const {
    return Nests().StarValueForNestID(nestID);
}

std::int64_t NestPresenter::DinoVisitPrice() const {
    return Nests().NestDinoVisitPrice(nestID);
}

std::int64_t NestPresenter::ConstructAdditionPrice() const {
    // The visit price can fall below the dinosaurs' share when decoration and rate are low: a
    // share of 20 and a price of 11 would give -9, which is shown as 0.
    return std::max<std::int64_t>(0, SaturatingSubtract(Nests().NestVisitPrice(nestID), DinoVisitPrice()));
}

void NestPresenter::PlayerEnterManagerTrigger() {
    Tracker::Send("nest", "dialog", "show", {.extra = {{"nest_id", nestID}, {"level", StarValue()}}});
    Dialogs().GetDinoNestedDialog().Initialize(this).Show();
}

void NestPresenter::PlayerExitManagerTrigger() {
    Dialogs().GetDinoNestedDialog().Dismiss();
}

void NestPresenter::DealGainGoods() {
    Nests().GainSingleGoodsFor(NestModel(), true);
}

void NestPresenter::Start() {
    Bus().AddObserver(*this, Notification::GroundUpgraded, [this](const NotificationCenter::Args& args) {
        if (NestManager::IsGroundIDRelateNest(nestID, args.Get()))
            RefreshNav();
    });
    Bus().AddObserver(*this, Notification::DinoSettledNest,
                      [this](const NotificationCenter::Args& args) { ReceivedDinoSettled(args.Get<DinoModelPtr>()); });
    After(*this, kResidentsDelaySeconds, [this] {
        // Set before the attempt, so that if the nest is hidden now and has no points, the next
        // OnEnable tries again.
        residentsAreDue_ = true;
        PlaceResidents();
    });
    RefreshNav();
}

void NestPresenter::OnEnable() {
    if (residentsAreDue_)
        PlaceResidents();
}

void NestPresenter::ReceivedDinoSettled(const DinoModelPtr& model) {
    // Every nest's presenter hears of every settling, so the others drop out here.
    if (model->nestedID != nestID)
        return;
    RefreshNav();
    // With no points to land on, no drone is sent. The newcomer is then placed by PlaceResidents
    // like any other resident.
    if (!navPointObjs_.empty())
        GenDinoObj(model, true);
}

// The nest stands on the second level of its grounds, which may also show for a moment as the preview of that level,
// and hide again before this is due. Hidden, it has no points to put anyone on: its residents wait until it shows.
void NestPresenter::PlaceResidents() {
    RefreshNavPositions();
    if (navPointObjs_.empty())
        return;
    // This runs each time the nest is enabled again, so those already out must be passed over.
    for (const DinoModelPtr& model : NestedDinoModelsWithNestID()) {
        // One that has settled within the first second is on its way already.
        if (std::ranges::none_of(dinos_, [&](const auto& dino) { return dino && dino->CurrentModel() == model; }))
            GenDinoObj(model, false);
    }
}

void NestPresenter::RefreshNav() {
    // The surface is optional. Without one, the points are still refreshed.
    if (firstNavSurface)
        firstNavSurface->Build();
    RefreshNavPositions();
}

void NestPresenter::RefreshNavPositions() {
    // For nest_1 the tag is nest_1NavPoint. The list is replaced as a whole, so points that are
    // gone do not linger.
    const std::vector<Object*> points = Object::FindAllWithTag(NestManager::NestNavTag(nestID));
    navPointObjs_.assign(points.begin(), points.end());
    // Dinosaurs that no longer exist are removed first, because the loop below and PickFreePoint
    // use each entry without a check.
    std::erase(dinos_, nullptr);
    for (const Ref<DinoPresenter>& dino : dinos_)
        dino->RefreshMovePoints(navPointObjs_);
}

void NestPresenter::GenDinoObj(const DinoModelPtr& model, bool isSettling) {
    // Picked before the new dinosaur joins dinos_, or it would be measured against itself.
    Object& point = PickFreePoint();
    Object& container =
        Instantiate("DinoContainer", Object::FindWithTag(TWConstant::DINO_PARENT_TAG), [&](Object& made) {
            // A newcomer is already put at its point but stays inactive until its crate opens.
            made.SetPosition(point.Position()).SetLocalEuler(kFacingTheCamera).SetActive(!isSettling);
        });
    auto& dino = container.Require<DinoPresenter>();
    dino.InitializeWithModelAsync(model);
    dino.RefreshMovePoints(navPointObjs_);
    // Entered at once, even while the drone is still flying, so that the next dinosaur finds this
    // point taken.
    dinos_.emplace_back(dino);
    if (isSettling) {
        auto& drone = Instantiate("Prefabs/Drone/Drone").Require<DronePresenter>();
        drone.Play([crated = Ref(container)] { Unpack(*crated); }, point);
    }
}

// An unhappy dinosaur stays where it is put, so two must not be put in one place.
Object& NestPresenter::PickFreePoint() const {
    const auto roomAt = [this](const Ref<Object>& point) {
        // The cap makes all roomy points equal. With nearest dinosaurs at 2, 9.5 and 14 the rooms
        // are 2, 9 and 9, and chance decides between the last two. Without it the farthest point
        // would win each time.
        float room = kAmpleRoom;
        for (const Ref<DinoPresenter>& dino : dinos_)
            room = std::min(room, glm::distance(point->Position(), dino->GetObject().Position()));
        return room;
    };
    // Checked first, since taking the maximum of an empty list is undefined.
    if (navPointObjs_.empty())
        throw std::logic_error(nestID + " has no point to put a dinosaur on");
    const float mostRoom = roomAt(std::ranges::max(navPointObjs_, {}, roomAt));
    std::vector<Ref<Object>> free = navPointObjs_;
    // The roomiest point itself is never below mostRoom, so at least one is left to pick from. In
    // a crowded nest with rooms of 2, 4 and 5, only the last remains.
    std::erase_if(free, [&](const Ref<Object>& point) { return roomAt(point) < mostRoom; });
    return *Service<Random>().Pick(free);
}

} // namespace TWGame
