/*
 * Drives components through their lives from the runtime's phases. One that begins to run goes
 * first to unstarted_, then through StartPending to the list of each frame call it wants, and Run
 * calls those lists. Destruction is put off: doomed objects and components wait in two lists until
 * DestroyDoomed gives them their last callbacks and frees them.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// LateUpdate is 2 in the enum and so gives 4. These bits must agree with those that FrameCallsOf
// returns.
constexpr std::uint8_t BitOf(FrameCall call) {
    return 1 << static_cast<int>(call);
}

} // namespace

World::World() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Start, [this] { StartPending(); });
    runtime.On(Phase::FixedUpdate, [this] { Run(FrameCall::FixedUpdate, &Component::FixedUpdate); });
    runtime.On(Phase::Update, [this] { Run(FrameCall::Update, &Component::Update); });
    runtime.On(Phase::LateUpdate, [this] { Run(FrameCall::LateUpdate, &Component::LateUpdate); });
    runtime.On(Phase::Destruction, [this] { DestroyDoomed(); });
    runtime.pauseChanged.Add([this](bool paused) { AnnouncePause(paused); });
    runtime.ending.Add([this] { Clear(); });
}

World::~World() {
    Clear();
}

void World::Enlist(Component& component) {
    if (!component.started_) {
        // StartPending calls Enlist again once started_ is set, and only then is the component
        // listed for frame calls.
        unstarted_.emplace_back(component);
        return;
    }
    // Wanting 6 (Update and LateUpdate) while listed for 2 (Update) leaves 4, so only LateUpdate
    // is added and no list holds the component twice.
    const std::uint8_t missing = component.wantedFrameCalls_ & ~component.listedFrameCalls_;
    for (std::size_t call = 0; call < listeners_.size(); ++call) {
        if (missing & BitOf(static_cast<FrameCall>(call)))
            listeners_[call].emplace_back(component);
    }
    component.listedFrameCalls_ |= missing;
}

void World::StartPending() {
    // Start may create or enable further components, which land in the emptied list and are taken
    // in the next round.
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            // One that was switched off and on before its start is queued twice, and started_
            // stops the second entry. One that is off is dropped, and Refresh enlists it again
            // when it next runs.
            if (!component || !component->running_ || component->started_)
                continue;
            component->started_ = true;
            Enlist(*component);
            component->Call(&Component::Start);
        }
    }
}

void World::Run(FrameCall call, void (Component::*callback)()) {
    StartPending();
    auto& listeners = listeners_[static_cast<std::size_t>(call)];
    std::erase_if(listeners, [call](const Ref<Component>& component) {
        // Clearing the bit as the entry goes lets Enlist add the component again when it is
        // re-enabled.
        if (component && !component->running_)
            component->listedFrameCalls_ &= ~BitOf(call);
        return !component || !component->running_;
    });
    // The count is fixed beforehand, so listeners added by a callback wait for the next run.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        if (Component& component = *listeners[i]; component.running_)
            component.Call(callback);
    }
}

void World::AnnouncePause(bool paused) {
    for (Component* component : FindAll<Component>())
        Log::Guarded(component->GetObject().Name(), [&] { component->OnApplicationPause(paused); });
}

void World::Retag(Object& object, std::string_view tag) {
    if (!object.tag_.empty())
        std::erase(tagged_[object.tag_], &object);
    object.tag_ = tag;
    if (!tag.empty())
        tagged_[object.tag_].push_back(&object);
}

const std::vector<Object*>& World::Tagged(std::string_view tag) const {
    static const std::vector<Object*> kNone;
    const auto found = tagged_.find(tag);
    return found == tagged_.end() ? kNone : found->second;
}

void World::DestroyDoomed() {
    // OnDisable and OnDestroy may doom more, so this goes on until both lists stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component.awake_)
        component.Call(&Component::OnDestroy);
    component.EndLife();

    auto& components = component.GetObject().components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is deleted, so that its destructor does not find itself
    // among the object's components.
    const auto owned = std::move(*place);
    components.erase(place);
}

void World::DestroyNow(Object& object) {
    // Holding the object makes its whole subtree inactive, so running components get OnDisable
    // before any gets OnDestroy.
    object.held_ = true;
    object.RefreshActivity();
    for (Component* component : object.GetAllInChildren<Component>()) {
        if (component->awake_)
            component->Call(&Component::OnDestroy);
    }
    // The whole tree ends its life before the first delete, so no destructor runs while another
    // part still counts as alive.
    EndLives(object);
    object.Unlink();
    Free(object);
}

void World::EndLives(Object& object) {
    object.EndLife();
    Retag(object, "");
    for (const auto& component : object.components_)
        component->EndLife();
    for (Object* child : object.children_)
        EndLives(*child);
}

void World::Free(Object& object) {
    for (Object* child : std::exchange(object.children_, {}))
        Free(*child);
    --objectCount_;
    delete &object;
}

void World::Clear() {
    for (Object* root : roots_)
        EndLives(*root);
    // Reached at the runtime's ending and again from the destructor; the emptied list keeps the
    // second call from freeing anything twice.
    for (Object* root : std::exchange(roots_, {}))
        Free(*root);
}

} // namespace Engine
