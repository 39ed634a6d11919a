#include "content/world/ParkScene.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/audio/SoundPresenter.h"
#include "content/avatar/Avatar.h"
#include "content/island/Seascape.h"
#include "content/ui/Ui.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/GroundTemplates.h"
#include "content/world/ParkHooks.h"
#include "content/world/UnlockEffects.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "world/billboards/BaseBillBoard.h"
#include "world/billboards/FaceToCamera.h"
#include "world/paying/PreviewGroundLv2Presenter.h"
#include "world/paying/UnLockGroundPresenter.h"
#include "world/paying/UnlockConstructionPresenter.h"
#include "world/paying/UnlockGroundLv2Presenter.h"
#include "world/scene/DelayBuildNavMeshPresenter.h"
#include "world/scene/ParkScenePresenter.h"
#include "world/scene/TranslucentPreview.h"

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kNavMeshDelay = 0.25f; // seconds; the grounds are in place by then
// The ghost of what the avatar is about to buy is a plan of it, in the blue of a plan: it reads as not yet built, and
// never as a building that fades, which keeps its own colours and is far paler.
constexpr Color kGhostTint{0.5f, 0.8f, 1.25f, 0.6f};

void AddPaying(Object& avatar) {
    avatar.Add<UnLockGroundPresenter>();
    avatar.Add<UnlockGroundLv2Presenter>();
    avatar.Add<PreviewGroundLv2Presenter>();
    avatar.Add<UnlockConstructionPresenter>();
}

void AddFirstNavMeshBuild(Object& root, const char* agentType) {
    Object& surface = root.AddChild(fmt::format("{}NavMesh", agentType));
    auto& build = surface.Add<ZOLT::Game::PlayRoom::DelayBuildNavMeshPresenter>();
    build.meshSurface = surface.Add<NavSurface>(agentType);
    build.delaySeconds = kNavMeshDelay;
}

void BuildParkScene(Object& root) {
    // First, so that the managers wake before anything that reads them.
    root.AddChild("GameCenter").Add<GameCenter>();
    root.AddChild("Sound").Add<SoundPresenter>();

    auto& park = root.AddChild("Park").Add<ParkScenePresenter>();
    park.grounds = root.AddChild("Grounds");
    park.originalGround = park.grounds;
    park.constructions = root.AddChild("Constructions");
    Island::AddSeascape(root.AddChild("Seascape"));
    AddFirstNavMeshBuild(root, AgentTypes::kHumanoid);
    AddFirstNavMeshBuild(root, AgentTypes::kDinosaur);

    Object& avatar = AddAvatar(root);
    AddPaying(avatar);
    RunHooks(SceneParts{root, avatar});
}

void BuildPlainBillboard(Object& root) {
    auto& billboard = root.Add<BaseBillBoard>();
    Object& canvas =
        Billboard(Bubble(Label(billboard.title, TextStyle::Heading))).Bind(billboard.canvasGroup).Build(root);
    canvas.Add<FaceToCamera>();
    billboard.canvas = canvas;
}

} // namespace

void RegisterParkScene(Assets& assets) {
    assets.AddTemplate("ParkScene", BuildParkScene);
    assets.AddTemplate("Prefabs/BaseBillBoard", BuildPlainBillboard);
    assets.Add<const Material>(TranslucentPreview::kMaterial,
                               [] { return MakeMaterial({.tint = kGhostTint, .translucent = true}); });
    RegisterGroundTemplates(assets);
    RegisterBuildingTemplates(assets);
    RegisterUnlockEffects(assets);
}

} // namespace Content
