#pragma once

#include "content/ui/Ui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

/// A bare engine with a screen of one pixel to the canvas unit.
class UiTest : public EngineTest {
protected:
    UiTest() { Engine::Service<Engine::Screen>() = {750, 1334}; }

    /// Builds the element on a canvas of its own.
    Engine::Widget& Show(const Content::Element& element, int sortOrder = 0) {
        Engine::Object& canvas = Content::ScreenLayer(sortOrder).Build(Engine::Object::Create("Root"));
        return Engine::Widget::Of(element.Build(canvas));
    }

    static Content::Element Block(float width, float height) { return Content::Element("Block").Size(width, height); }
};
