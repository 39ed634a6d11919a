#include "content/facilities/Facilities.h"

#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/FlyingGoods.h"
#include "content/facilities/ManagementCentre.h"
#include "content/world/ParkHooks.h"
#include "economy/collection/CollectionAnimationPresenter.h"
#include "economy/collection/CollectionInfoManager.h"
#include "economy/collection/CostAnimatorPresenter.h"
#include "economy/collection/CountTip.h"
#include "economy/facilities/BankBillboardPresenter.h"
#include "economy/facilities/BankPresenter.h"
#include "economy/facilities/BankTriggerPresenter.h"
#include "economy/facilities/BusinessConsPresenter.h"
#include "economy/facilities/ConsFunctionDisplayPresenter.h"
#include "economy/facilities/RevenueBillBord.h"
#include "engine/ui/CanvasGroup.h"
#include "visitors/avatar/PlayerPresenter.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr Vec3 kAvatarHead{0, 3, 0};
/// Where what she gains bursts from: so far over the tip of her hat (4 up) that even the pieces that hop farthest
/// towards the camera, and so lowest on the screen, hover clear over her hat there, and fly on up to the HUD without
/// crossing her.
constexpr Vec3 kOverAvatarsHat{0, 7.5f, 0};

void AddBankView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<BankBillboardPresenter>();
    BuildBillboard(billboard);
    billboard.coinParticle = AddEarningsBubble(*billboard.bubbles);
    // The giant coin on its roof is what the bank is known by, as a shop's giant: its card leaves it in sight.
    billboard.billBord->canvas->Require<CardPlacement>().building = building.container;
    building.container.Add<RoofGiant>();

    auto& bank = building.root.Add<BankPresenter>();
    bank.groundPartType = building.item.MetaData.Part;
    bank.billBoardPresenter = billboard;
    // Without its tag, or the avatar would report the same step a second time.
    building.interactionTrigger->SetTag("").Add<ZOLT::Game::PlayRoom::BankTriggerPresenter>();
}

void EquipAvatar(const SceneParts& scene) {
    scene.root.AddChild("CollectionInfo").Add<CollectionInfoManager>();
    scene.avatar.Add<ZOLT::TWGame::PlayRoom::ConsFunctionDisplayPresenter>();
    AddCollectionAnimation(scene.avatar.AddChild("ExpAnimator"), kOverAvatarsHat);
    // What she picks up off the ground, such as a lost wallet, bursts from where it lay: the pieces pass behind her.
    AddCollectionAnimation(scene.avatar.AddChild("PickUpAnimator"));
    scene.avatar.Require<PlayerPresenter>().costAnimatorPresenter =
        scene.avatar.AddChild("CostAnimator", kAvatarHead).Add<CostAnimatorPresenter>();
}

} // namespace

void AddShopView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<RevenueConstructionBillboardPresenter>();
    BuildRevenueBillboard(billboard);
    billboard.billBord->canvas->Require<CardPlacement>().building = building.container; // and the giant on its roof
    building.container.Add<RoofGiant>();
    auto& count = billboard.billBord->collectionAnimationPresenter->countTip->countTipGO->GetObject().Require<ClearOfAvatar>();
    count.building = building.container;
    count.card = billboard.billBord->canvas;
    building.root.Add<BusinessConsPresenter>().billboardPresenter = billboard;
}

void RegisterFacilities(Assets& assets) {
    RegisterFlyingGoods(assets);
    RegisterManagementCentre(assets);
    ExtendParkScene(EquipAvatar);
    ExtendBuildings(FunctionType::GoldEarning, AddShopView);
    ExtendBuildings(FunctionType::Bank, AddBankView);
}

} // namespace Content
