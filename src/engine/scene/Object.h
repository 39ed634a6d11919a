#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// A named node of the scene: a place, a rotation and a scale under a parent, with components and children. The world
/// owns every object; a reference or a pointer to one is good until the end of the frame, a Ref for ever.
class Object final : public Tracked {
public:
    using Builder = std::function<void(Object&)>;

    /// Makes an object under `parent`, or at the top of the scene. `build` adds its children and components, none of
    /// which wakes until it has returned.
    static Object& Create(std::string name, Object* parent = nullptr, const Builder& build = {});

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();

    const std::string& Name() const { return name_; }
    Object& SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    Object& SetTag(std::string_view tag);
    int Layer() const { return layer_; }
    /// 0 to 31. Children made afterwards inherit it.
    Object& SetLayer(int layer);
    Object& SetLayerRecursively(int layer);
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    /// Whether this object and all above it are switched on.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    Object& SetActive(bool active);
    /// Rises each time the object stops being active.
    std::uint32_t Deactivations() const { return deactivations_; }

    // The tree.

    Object* Parent() const { return parent_; }
    /// The object that many parents up. Throws when there is none.
    Object& Ancestor(int levels) const;
    Object& Root();
    bool IsWithin(const Object& ancestor) const;
    /// Do not hold this across a call that may add or move children.
    const std::vector<Object*>& Children() const { return children_; }
    Object& AddChild(std::string name, Vec3 localPosition = {});
    Object& SetParent(Object* parent, bool keepWorldPose = true);
    void DestroyChildren();

    /// The child of that name, or the descendant at a path like "Body/Head", active or not; else null.
    Object* Find(std::string_view path) const;
    /// As Find, but throws when there is none.
    Object& Child(std::string_view path) const;
    /// The first object of that name at any depth below, or null.
    Object* FindDescendant(std::string_view name) const;

    /// The first active object with that tag, or null.
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAllWithTag(std::string_view tag);

    // The pose, relative to the parent and in the world.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 target);
    /// Turns about the object's own axes.
    Object& Rotate(Vec3 degrees) { return SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees))); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier reading when the world pose may have changed since.
    std::uint32_t PoseVersion() const;

    // Components.

    /// On an active object the component wakes at once.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), FrameCallsOf<T>());
        return added;
    }

    /// The first component that is a T, or null.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// As Get, but throws when there is none.
    template <typename T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// The first T on this object or above it, or null.
    template <typename T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// The first T on this object or below it, active or not, or null.
    template <typename T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    /// Every T on this object and below it, active or not.
    template <typename T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        CollectInto(all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `callback` with each running component, logging any exception that leaves it.
    void Notify(const std::function<void(Component&)>& callback);

private:
    friend class World;

    explicit Object(std::string name) : name_(std::move(name)) {}
    ~Object();

    template <typename T>
    void CollectInto(std::vector<T*>& all) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        }
        for (const Object* child : children_)
            child->CollectInto(all);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component, std::uint8_t frameCalls);
    std::vector<Object*>& Siblings() const;
    void Link(Object* parent);
    void Unlink();
    void TellParent() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Object*>& changed);
    void InvalidatePose();

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool poseStale_ = true;

    std::uint32_t deactivations_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = false; ///< inactive whatever its switch says: while it is being built, and once it is being destroyed
};

} // namespace Engine
