/*
 * Builds and changes the tree of objects and decides when their components wake. An object is
 * active when its own switch is on, it is not held and its parent, if any, is active. Create,
 * SetActive and SetParent end in RefreshActivity, which settles this for the subtree and then lets
 * the affected components catch up. Link and Unlink move an object between sibling lists, the
 * world's root list serving objects without a parent. Destroy only hands the object to the world,
 * which frees it later.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object& Object::Create(std::string name, Object* parent, const Builder& build) {
    World& world = Service<World>();
    Object& object = *new Object(std::move(name));
    ++world.objectCount_;
    object.layer_ = parent ? parent->layer_ : 0;
    // While held, the object and all below it stay inactive, so components that the builder adds
    // are attached but do not wake.
    object.held_ = true;
    object.Link(parent);
    try {
        if (build)
            build(object);
    } catch (...) {
        // The object is still held here, so nothing in the half-built tree wakes before it is
        // destroyed.
        object.Destroy();
        throw;
    }
    object.held_ = false;
    object.RefreshActivity();
    return object;
}

Object::~Object() {
    while (!components_.empty()) {
        // Out of the list first, so that its destructor finds only whole components there.
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
}

void Object::Destroy() {
    Service<World>().Doom(*this);
}

Object& Object::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Object& Object::SetTag(std::string_view tag) {
    Service<World>().Retag(*this, tag);
    return *this;
}

Object& Object::SetLayer(int layer) {
    layer_ = layer;
    return *this;
}

Object& Object::SetLayerRecursively(int layer) {
    for (Object* child : children_)
        child->SetLayerRecursively(layer);
    return SetLayer(layer);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Object& Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) {
        TellParent();
        RefreshActivity();
    }
    return *this;
}

// Every flag is settled before any callback runs, so that a waking component sees its whole tree active.
void Object::RefreshActivity() {
    std::vector<Object*> changed;
    SpreadActivity(changed);
    for (Object* object : changed) {
        // By index, with the size read anew each time, because a callback may add components to
        // this object and so move the vector's storage.
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            object->components_[i]->Refresh();
    }
}

void Object::SpreadActivity(std::vector<Object*>& changed) {
    const bool active = activeSelf_ && !held_ && (!parent_ || parent_->active_);
    // Children depend on this object only through active_, so when that stays the same nothing
    // below can change and the walk stops.
    if (std::exchange(active_, active) == active)
        return;
    if (!active)
        ++deactivations_;
    if (!components_.empty())
        changed.push_back(this);
    for (Object* child : children_)
        child->SpreadActivity(changed);
}

Object& Object::Ancestor(int levels) const {
    if (!parent_)
        throw std::out_of_range(name_ + " has no parent");
    // Ancestor(1) is the parent and Ancestor(2) the grandparent; 0 or less also gives the parent.
    return levels <= 1 ? *parent_ : parent_->Ancestor(levels - 1);
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    return Create(std::move(name), this).SetLocalPosition(localPosition);
}

Object& Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_)
        return *this;
    // IsWithin counts the object itself, so this refuses both the object and its descendants,
    // either of which would close the tree into a loop.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument(name_ + " cannot be put under itself");

    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent);
    InvalidatePose();
    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position).SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. When the
        // parent is flat on some axis there is nothing to divide by, and the local scale stays as
        // it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            SetLocalScale(scale / parentScale);
    }
    // The new parent may differ from the old one in activity, so components may wake, start or
    // stop running here.
    RefreshActivity();
    return *this;
}

std::vector<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : Service<World>().roots_;
}

void Object::Link(Object* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    TellParent();
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    // parent_ still names the old parent, whose components thus see their children without this
    // one.
    TellParent();
}

void Object::TellParent() const {
    // Both parent_ and the size are checked on each round, as a callback may add components or
    // move this object.
    for (std::size_t i = 0; parent_ && i < parent_->components_.size(); ++i)
        parent_->components_[i]->OnChildrenChanged();
}

void Object::DestroyChildren() {
    for (Object* child : children_)
        child->Destroy();
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name_);
    if (child == children_.end())
        return nullptr;
    // For "Body/Head" the slash is at 4: "Body" is sought here and "Head" below it. Of children
    // with the same name only the first is tried, even if the rest of the path exists under
    // another.
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Object& Object::Child(std::string_view path) const {
    if (Object* child = Find(path))
        return *child;
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), path));
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (Object* found = child->name_ == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Object* Object::FindWithTag(std::string_view tag) {
    const std::vector<Object*>& tagged = Service<World>().Tagged(tag);
    const auto found = std::ranges::find_if(tagged, &Object::IsActive);
    return found == tagged.end() ? nullptr : *found;
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
    // A copy, so that dropping the inactive objects leaves the world's own list whole.
    std::vector<Object*> found = Service<World>().Tagged(tag);
    std::erase_if(found, std::not_fn(&Object::IsActive));
    return found;
}

void Object::Notify(const std::function<void(Component&)>& callback) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        try {
            if (components_[i]->IsRunning())
                callback(*components_[i]);
        } catch (const std::exception& error) {
            Log::Exception(Path(), error);
        }
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Object::Attach(std::unique_ptr<Component> component, std::uint8_t frameCalls) {
    component->object_ = this;
    component->wantedFrameCalls_ = frameCalls;
    Component& attached = *components_.emplace_back(std::move(component));
    attached.OnAttach();
    // On an active object this wakes the component now; otherwise it waits until RefreshActivity
    // reaches it.
    attached.Refresh();
}

} // namespace Engine
