#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ListView.h"

namespace Engine {
class Button;
}

namespace Sandbox {

/// A dialog with a long recycling list, whose rows are written in every script that the game supports.
class ScriptsDialog : public Engine::Component, public Engine::ListDataSource {
public:
    void Show();

    void Awake() override;
    int GetNumberOfCells(Engine::ListView& scroller) override;
    float GetCellViewSize(Engine::ListView& scroller, int dataIndex) override;
    Engine::Object& GetCellView(Engine::ListView& scroller, int dataIndex) override;

private:
    Engine::Ref<Engine::Object> canvas_;
    Engine::Ref<Engine::Object> panel_;
    Engine::Ref<Engine::ListView> list_;
    Engine::Ref<Engine::Button> closeButton_;
};

} // namespace Sandbox
