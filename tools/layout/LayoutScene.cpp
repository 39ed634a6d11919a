/*
 * Puts together the scene in which buildings are edited: the finished island as a backdrop, the
 * presenter that lays the buildings out, the editor that works on them, a camera and two lines of
 * text. InLayoutScene builds nothing itself; it names the first scene and leaves a callback that
 * registers BuildScene as its template.
 */
#include "layout/LayoutScene.h"

#include "content/island/IslandPlan.h"
#include "content/island/Land.h"
#include "content/island/Seascape.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "layout/BuildingMetaDataSavePresenter.h"
#include "layout/Editor.h"
#include "layout/Markers.h"

namespace Layout {

using namespace Content;

namespace {

constexpr char kScene[] = "LayoutScene";
constexpr char kHelp[] = "Click to pick, again for the next. Drag to move, wheel to turn or zoom. S saves.";

void AddFinishedIsland(Object& scene) {
    Island::AddSeascape(scene.AddChild("Seascape"));
    const auto& plan = Service<Island::IslandPlan>();
    for (const Island::GroundPlan& ground : plan.Grounds()) {
        Object& land = scene.AddChild(ground.id, ground.Origin());
        Island::AddLand(land.AddChild("Land"), ground);
        Island::AddLevel2(land.AddChild("Level2"), ground);
        for (const auto side : TWGame::kSides) {
            // Walls stand only where the island ends. A side shared with another ground gets none,
            // or it would run between the two.
            if (!plan.Neighbour(ground, side))
                Island::AddBaseWall(land.AddChild("Coast"), ground, side);
        }
    }
}

void BuildScene(Object& scene, const std::filesystem::path& projectFolder) {
    AddFinishedIsland(scene);

    auto& editor = scene.Add<Editor>();
    editor.buildings = scene.AddChild("Buildings").Add<TWGame::BuildingMetaDataSavePresenter>();
    // Replaces the presenter's default, which is the folder the program was started in.
    editor.buildings->projectFolder = projectFolder;
    editor.camera = scene.AddChild("Camera", {0, 80, -30}).SetLocalEuler({55, 0, 0}).Add<Camera>();
    editor.selectionArrow = scene.AddChild("Selection");
    AddSelectionArrow(*editor.selectionArrow);

    ScreenLayer(SortOrder::kHud)
        .With(Label(editor.status, TextStyle::Notice).At(Anchor::kTop, {0, -30}),
              Literal(kHelp, TextStyle::Notice).At(Anchor::kBottom, {0, 30}))
        .Build(scene);
}

} // namespace

Launch::LaunchOptions InLayoutScene(Launch::LaunchOptions options, const std::filesystem::path& projectFolder) {
    options.firstScene = kScene;
    // Both lambdas hold the folder by value, because they run after this call, when the caller's
    // reference may be gone. A `prepare` that the caller had set is replaced; its other options
    // pass through.
    options.prepare = [projectFolder] {
        Service<Assets>().AddTemplate(kScene, [projectFolder](Object& scene) { BuildScene(scene, projectFolder); });
    };
    return options;
}

} // namespace Layout
