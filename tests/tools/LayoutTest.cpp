/*
 * Runs the layout tool on a copy of the game's tables in a temporary folder, so that saving leaves
 * the shipped ones alone. The tests change buildings by pointer, wheel or direct edits to the
 * scene, press S, and read the tables back from the folder. One of them goes on to start the park
 * with the saved tables, to see that the game shows the same placement as the tool.
 */
#include "app/storage/StaticTable.h"
#include "content/world/BuildingTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "layout/BuildingMetaDataSavePresenter.h"
#include "layout/LayoutScene.h"
#include "layout/TableFile.h"
#include "support/ParkTest.h"
#include "support/TempFolder.h"

using namespace TWGame;

namespace {

constexpr char kShop[] = "Constructions_ice_cream_1";

class LayoutTest : public ParkTest {
protected:
    LayoutTest() {
        // The copy creates just the last folder of a path, so the ones above it must exist first.
        // It takes the files directly in Data, not its subfolders. The tables have to be there
        // before the scene starts.
        std::filesystem::create_directories(data);
        std::filesystem::copy(Assets::Folder() / "Data", data);
        game.emplace(Layout::InLayoutScene({}, project.Path()));
        Step();
    }

    static Object& Buildings() { return Service<World>().FindAll<BuildingMetaDataSavePresenter>().at(0)->GetObject(); }
    Json Table(const std::string& name) const { return Layout::TableFile(project.Path(), name).Read(); }

    void PressSave() {
        Service<Input>().SetKey(Key::S, true);
        Service<Input>().SetKey(Key::S, false);
        Step();
    }

    Testing::TempFolder project;
    // Initialised from project, so it must stay declared after it.
    std::filesystem::path data = project.Path() / "Assets/Resources/Data";
};

} // namespace

TEST_F(LayoutTest, SavingWithNoEditChangesNeitherTable) {
    PressSave();
    for (const char* name : {"BuildingItems.json", "ConstructionPositionItems.json"})
        EXPECT_TRUE(ReadFile(data / name) == ReadFile(Assets::Folder() / "Data" / name)) << name;
    EXPECT_EQ(log.Count("已经保存"), 2);
}

TEST_F(LayoutTest, TheGameShowsWhatWasDraggedAndTurned) {
    Object& shop = Buildings().Child(kShop);
    const Vec3 before = shop.Position();
    Camera& camera = *Service<World>().FindAll<Camera>().at(0);
    // Backing off along its own line of sight puts the shop in the middle of the camera's view.
    camera.GetObject().SetPosition(before - camera.GetObject().Forward() * 40.0f);

    Input& input = Service<Input>();
    const Vec2 pointer = camera.WorldToScreen(before);
    // The first round is a tap without travel; the second drags 60 pixels to the right.
    for (const Vec2& shift : {Vec2(0), Vec2(60, 0)}) {
        input.Press(0, pointer);
        Step();
        input.Move(0, pointer + shift);
        Step();
        input.Release(0);
        Step(2);
    }
    input.TurnWheel(2, pointer);
    Step();
    const Vec3 after = shop.Position();
    const Quat turned = shop.Child("BuildingContainer/ice_cream_1").LocalRotation();
    // Makes sure that the drag took effect; otherwise the comparison in the park could pass with
    // an unmoved shop.
    EXPECT_GT(after.x, before.x + 1);
    PressSave();

    EnterPark([this] {
        for (const std::string name : {"BuildingItems", "ConstructionPositionItems"})
            Service<Assets>().SetText("Data/" + name, Table(name).dump());
        // Registered after the edited tables are in place, so that the templates do not come from
        // the shipped ones.
        Content::RegisterBuildingTemplates(Service<Assets>());
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
        SaveBuildings({kShop});
    });
    Run(1);
    const Object& model = ViewPart(kShop, "BuildingContainer/ice_cream_1");
    // Exact equality: the numbers must survive being written as JSON and read back.
    EXPECT_EQ(model.Position(), after);
    EXPECT_EQ(model.LocalRotation(), turned);
    EXPECT_NEAR(AngleBetween(turned, Euler(0, 210, 0)), 0, 0.1);
}

TEST_F(LayoutTest, AnEmptyBuildingIsLeftOutAndOneWithoutItsBoardStopsTheSave) {
    Buildings().Child(kShop).Child("BuildingContainer").DestroyChildren();
    Step();
    PressSave();
    EXPECT_FALSE(Table("BuildingItems").contains(kShop));
    EXPECT_TRUE(Table("ConstructionPositionItems").contains(kShop));

    Buildings().Children().back()->Child("ConstructionTriggerContainer").Destroy();
    Step();
    // The first save has logged its own messages, which would spoil the count of the second.
    log.Clear();
    PressSave();
    EXPECT_EQ(log.Count("已经保存"), 0);
}
