/*
 * Runs a tween on an element while its object is enabled. Looping adds a component that notes the
 * object's place and scale before it starts the tween, and on disabling kills the tween and puts
 * both back.
 */
#include "content/ui/Looping.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Content {
namespace {

class Loop : public Engine::Component {
public:
    std::function<Engine::Tween(Engine::Object&)> start;

private:
    void OnEnable() override {
        restPosition_ = GetObject().LocalPosition();
        restScale_ = GetObject().LocalScale();
        tween_ = start(GetObject());
    }

    void OnDisable() override {
        tween_.Kill();
        // Otherwise the next OnEnable would take a half-finished pose for the rest, and the
        // element would drift with each showing.
        GetObject().SetLocalPosition(restPosition_).SetLocalScale(restScale_);
    }

    Engine::Tween tween_;
    Engine::Vec3 restPosition_{0};
    Engine::Vec3 restScale_{1};
};

} // namespace

Element Looping(const Element& element, std::function<Engine::Tween(Engine::Object&)> start) {
    return element.Do([start = std::move(start)](Engine::Object& object) { object.Add<Loop>().start = start; });
}

} // namespace Content
