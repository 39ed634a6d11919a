#pragma once

#include "app/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
class Text;
struct Touch;
} // namespace Engine

namespace TWGame {
class BuildingMetaDataSavePresenter;
}

namespace Layout {

using namespace Engine;

/// The author's hands. A click picks the building or part under the pointer, and the next of them on each further
/// click. Dragging what is picked moves it over the ground, and the wheel turns it. Elsewhere a drag moves the view.
class Editor : public Component {
public:
    Ref<TWGame::BuildingMetaDataSavePresenter> buildings;
    Ref<Camera> camera;
    Ref<Object> selectionArrow;
    Ref<Text> status;

private:
    void Start() override;
    void Update() override;

    bool IsUnder(const Object& thing, Vec2 pointer) const;
    std::vector<Object*> ThingsUnder(Vec2 pointer) const;
    Vec3 GroundShift(const Touch& touch, float height) const;

    void PickNext(Vec2 pointer);
    void Drag(const Touch& touch);
    void TurnOrZoom(float notches);
    void Save();

    Ref<Object> picked_;
    bool isDraggingPicked_ = false;
};

} // namespace Layout
