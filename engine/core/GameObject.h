// engine::GameObject: a node of the scene. It owns its transform (always the first component), its
// other components and its children. Creation, activation, lookups and Instantiate live here; the
// order of lifecycle hooks and Destroy are described in Scene.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active root object in the current scene, or a child of `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Like Create, with a transform of another class (a RectTransform for UI objects).
    template <typename TransformType>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    // Lookups over active objects of the current scene, in hierarchy order. A name with "/" is a
    // path of names from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);  // -1: last
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components, in the order they were added (the transform first).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a component made elsewhere (by NewComponent, a factory of the type registry, or a clone).
    Component* AddComponentInstance(std::unique_ptr<Component> component);
    // A new detached component of class T that Instantiate knows how to copy.
    template <typename T>
    static std::unique_ptr<Component> NewComponent();

    // Building trees off-scene (scene files, prefabs): objects made detached take components and
    // children without any hook running; AttachTree puts the finished tree in the scene (under
    // `parent`, or as a root), which wakes and enables it as one piece.
    static std::unique_ptr<GameObject> NewDetached(std::string name,
                                                   std::unique_ptr<Transform> transform = nullptr);
    template <typename TransformType>
    static std::unique_ptr<Transform> NewTransform();
    void AddDetachedChild(std::unique_ptr<GameObject> child);
    static GameObject* AttachTree(std::unique_ptr<GameObject> tree, Transform* parent);
    void set_activeSelfDetached(bool active) { activeSelf_ = active; }

    // After Instantiate copies a tree, this fix-up (installed by the reflection module) points
    // references inside the copy at the copied objects. Maps each original object to its copy.
    using CloneFixup = void (*)(const std::vector<std::pair<const Object*, Object*>>& copies);
    static void SetCloneFixup(CloneFixup fixup);

    // A copy of `original` with its components and children, named with the suffix "(Clone)", placed
    // under `parent` (null: a root) with the original's local values.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The same, at a world position and rotation.
    static GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                   Transform* parent = nullptr);

private:
    friend class Scene;
    friend class Object;
    GameObject(std::string name, Scene* scene);
    static GameObject* CreateIn(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    void AttachTransform(std::unique_ptr<Transform> transform);
    void RefreshActive();
    void Activate();
    void Deactivate();
    bool ParentActive() const;
    std::vector<Ref<GameObject>> ChildRefs() const;
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index);
    std::unique_ptr<GameObject> CloneTree(std::vector<std::pair<const Object*, Object*>>* copies) const;
    static GameObject* InstantiateCopy(const GameObject& original, Transform* parent, const Vec3* position,
                                       const Quat* rotation);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool attached_ = false;  // in the scene tree (false while being built or after Destroy)
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// ---- templates ----

namespace detail {
template <typename T>
std::unique_ptr<Component> CloneAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->cloner_ = &detail::CloneAs<T>;
    return static_cast<T*>(AddComponentInstance(std::move(component)));
}

template <typename T>
std::unique_ptr<Component> GameObject::NewComponent() {
    auto component = std::make_unique<T>();
    component->cloner_ = &detail::CloneAs<T>;
    return component;
}

template <typename TransformType>
std::unique_ptr<Transform> GameObject::NewTransform() {
    auto transform = std::make_unique<TransformType>();
    transform->cloner_ = &detail::CloneAs<TransformType>;
    return transform;
}

template <typename TransformType>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    auto transform = std::make_unique<TransformType>();
    transform->cloner_ = &detail::CloneAs<TransformType>;
    return CreateIn(std::move(name), parent, std::move(transform));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace engine
