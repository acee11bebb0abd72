// Game object creation, hierarchy changes, activation and Instantiate.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

// Builds the scene tree and keeps its active state consistent. Ownership runs downwards: a parent,
// or the scene for roots, holds each attached object by unique_ptr, while parent_, transform_ and
// returned pointers are plain borrowed ones. Changes of hierarchy or of activeSelf_ lead to
// RefreshActive, which compares the wanted state with the cached activeInHierarchy_ and runs
// Activate or Deactivate down the subtree only when they differ. Instantiate clones a tree
// off-scene without hooks, redirects its references, then attaches, places and activates it.
GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

// The transform goes in before the object joins the tree, because joining can activate it. A null
// or destroyed parent makes the object a root.
GameObject* GameObject::CreateIn(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Scene& scene = Engine::Current().scene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    object->AttachTransform(std::move(transform));
    GameObject* raw = object.get();
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject && !parentObject->IsDestroyed()) {
        parentObject->Adopt(std::move(object), -1);
    } else {
        scene.AddRoot(std::move(object));
    }
    return raw;
}

// Inserting at the front keeps the transform at index 0, which CloneTree relies on when it starts
// copying the other components at index 1.
void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.insert(components_.begin(), std::move(transform));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return Engine::Current().scene().Find(nameOrPath);
}
GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::Current().scene().FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::Current().scene().FindGameObjectsWithTag(tag);
}

// Linear search through the siblings; an object that is not in the list also yields 0.
int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// Reorders without running hooks. The index counts positions after the object has been taken out:
// in [A, B, C], moving A to 1 leaves [B, C] and gives [B, A, C]. A negative or too large index
// means last.
void GameObject::SetSiblingIndex(int index) {
    if (!attached_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership must leave the slot before the erase, or erasing would delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    size_t at =
        index < 0 || static_cast<size_t>(index) > list.size() ? list.size() : static_cast<size_t>(index);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!attached_ || parent == parent_) return;
    if (parent && (parent->IsDestroyed() || parent->transform()->IsChildOf(transform_))) {
        Debug::LogError(
            Str("cannot parent '", name(), "' under '", parent->name(), "': it would form a cycle"));
        return;
    }
    // World values are read while the old parent still applies; after Detach they could no longer
    // be derived from it.
    Vec3 worldPosition = transform_->position();
    Quat worldRotation = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    std::unique_ptr<GameObject> self = Detach();
    if (parent) {
        parent->Adopt(std::move(self), -1);
    } else {
        scene_->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_->set_position(worldPosition);
        transform_->set_rotation(worldRotation);
        // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 2
        // becomes 3. A parent axis of 0 keeps the world value instead of dividing by zero.
        Vec3 parentScale = parent ? parent->transform()->lossyScale() : Vec3::One();
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->set_localScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                    divide(worldScale.z, parentScale.z)});
    }
    // Does nothing if the state already matches, so a move between two active parents causes no
    // disable and enable.
    RefreshActive();
}

// The caller receives sole ownership, so dropping the result deletes the object.
// activeInHierarchy_ is deliberately left at its old value for the next RefreshActive to compare
// against.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else {
        self = scene_->RemoveRoot(this);
    }
    parent_ = nullptr;
    attached_ = false;
    return self;
}

// Links the child fully before refreshing it, so hooks that run here already find it under its new
// parent. The index is clamped as in SetSiblingIndex.
void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->attached_ = true;
    auto& list = children_;
    size_t at =
        index < 0 || static_cast<size_t>(index) > list.size() ? list.size() : static_cast<size_t>(index);
    GameObject* raw = child.get();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    raw->RefreshActive();
}

// Reads the parent's cached flag rather than walking up, so a parent must update its own flag
// before its children refresh.
bool GameObject::ParentActive() const {
    if (!attached_ || destroying_) return false;
    return parent_ ? parent_->activeInHierarchy_ : true;
}

// Under an inactive parent this only records the wish; hooks wait until the parent activates and
// its walk reaches this object.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    bool should = activeSelf_ && ParentActive();
    if (should == activeInHierarchy_) return;
    // Stored before any hook runs. If an Awake calls SetActive(false), the nested call deactivates
    // at once and the outer loop in Activate sees the flag and stops.
    activeInHierarchy_ = should;
    if (should) {
        Activate();
    } else {
        Deactivate();
    }
}

void GameObject::Activate() {
    // Index walk: a hook may add components (they activate themselves when added).
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour || behaviour->IsDestroyed()) continue;
        if (!behaviour->awoken_) {
            // Set before the call, so a nested activation from inside Awake cannot run Awake
            // twice.
            behaviour->awoken_ = true;
            Scene::CallHook(*behaviour, &Behaviour::Awake, "Awake");
        }
        if (behaviour->enabled_ && activeInHierarchy_ && !behaviour->enableDelivered_)
            scene_->Enable(*behaviour);
    }
    for (auto& child : ChildRefs()) {
        // A child that a hook has moved elsewhere is skipped here, since its new parent is now the
        // one that decides its state.
        if (child && child->parent_ == this && activeInHierarchy_) child->RefreshActive();
    }
}

std::vector<Ref<GameObject>> GameObject::ChildRefs() const {
    // Hooks run while we walk may move or destroy children: walk a snapshot of handles.
    std::vector<Ref<GameObject>> refs;
    refs.reserve(children_.size());
    for (const auto& child : children_) refs.emplace_back(child.get());
    return refs;
}

void GameObject::Deactivate() {
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour) continue;
        // Only behaviours whose enable was delivered get a disable, which keeps the two paired.
        // Routines stop below even for behaviours that were not enabled.
        if (behaviour->enableDelivered_) scene_->Disable(*behaviour);
        behaviour->StopAllRoutines();
    }
    for (auto& child : ChildRefs()) {
        if (child && child->parent_ == this && !activeInHierarchy_) child->RefreshActive();
    }
}

// Under an active object the component wakes before this returns; otherwise Activate wakes it
// later. On a destroyed object the component is freed and null returned.
Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        Debug::LogError(Str("cannot add ", component->TypeName(), " to destroyed object '", name(), "'"));
        return nullptr;
    }
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
            behaviour->awoken_ = true;
            Scene::CallHook(*behaviour, &Behaviour::Awake, "Awake");
            // Everything is checked again because Awake may have disabled or destroyed the
            // behaviour, deactivated the object, or already caused the enable.
            if (behaviour->enabled_ && activeInHierarchy_ && !behaviour->IsDestroyed() &&
                !behaviour->enableDelivered_)
                scene_->Enable(*behaviour);
        }
    }
    return raw;
}

namespace {
GameObject::CloneFixup gCloneFixup = nullptr;
}

void GameObject::SetCloneFixup(CloneFixup fixup) {
    gCloneFixup = fixup;
}

std::unique_ptr<GameObject> GameObject::NewDetached(std::string name, std::unique_ptr<Transform> transform) {
    Scene& scene = Engine::Current().scene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    // attached_ stays false here, so ParentActive reports false and no hook can run until the tree
    // is attached.
    object->AttachTransform(transform ? std::move(transform) : NewTransform<Transform>());
    return object;
}

// Unlike Adopt, does not refresh. attached_ is set so that the child passes ParentActive once
// activation of the tree's root walks down to it.
void GameObject::AddDetachedChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->attached_ = true;
    children_.push_back(std::move(child));
}

GameObject* GameObject::AttachTree(std::unique_ptr<GameObject> tree, Transform* parent) {
    GameObject* raw = tree.get();
    GameObject* parentObject =
        parent && !parent->gameObject()->IsDestroyed() ? parent->gameObject() : nullptr;
    if (parentObject) {
        parentObject->Adopt(std::move(tree), -1);
    } else {
        // Goes through raw because tree is giving up its pointer in the same call.
        raw->scene_->AddRoot(std::move(tree));
    }
    return raw;
}

// Recursive copy that records each original with its copy, parents before children. Components are
// pushed in directly rather than through AddComponentInstance, so nothing wakes; destroyed
// components and children are left out.
std::unique_ptr<GameObject> GameObject::CloneTree(
    std::vector<std::pair<const Object*, Object*>>* copies) const {
    std::unique_ptr<Component> transform = transform_->CloneDetached();
    std::unique_ptr<Transform> copyTransform(static_cast<Transform*>(transform.release()));
    if (!copyTransform) copyTransform = std::make_unique<Transform>(*transform_);
    // The cloner is carried over so that the copy can itself be instantiated later.
    copyTransform->cloner_ = transform_->cloner_;

    std::unique_ptr<GameObject> copy(new GameObject(name(), scene_));
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->AttachTransform(std::move(copyTransform));
    copies->emplace_back(this, copy.get());
    copies->emplace_back(transform_, copy->transform_);
    for (size_t i = 1; i < components_.size(); ++i) {
        const Component& source = *components_[i];
        if (source.IsDestroyed()) continue;
        std::unique_ptr<Component> clone = source.CloneDetached();
        if (!clone) {
            Debug::LogError(Str("Instantiate: component ", source.TypeName(), " of '", name(),
                                "' cannot be copied; the copy goes without it"));
            continue;
        }
        clone->cloner_ = source.cloner_;
        clone->gameObject_ = copy.get();
        copies->emplace_back(&source, clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) {
        if (child->IsDestroyed()) continue;
        copy->AddDetachedChild(child->CloneTree(copies));
    }
    return copy;
}

GameObject* GameObject::InstantiateCopy(const GameObject& original, Transform* parent, const Vec3* position,
                                        const Quat* rotation) {
    std::vector<std::pair<const Object*, Object*>> copies;
    std::unique_ptr<GameObject> copy = original.CloneTree(&copies);
    // Runs before activation, so Awake already sees references that point inside the copy.
    if (gCloneFixup) gCloneFixup(copies);
    copy->set_name(original.name() + "(Clone)");
    GameObject* raw = copy.get();
    // Place the copy before it activates, so Awake and OnEnable see the final position.
    bool wasActive = raw->activeSelf_;
    // With the flag off, attaching triggers no hooks. SetActive below restores the original's
    // state: true activates the finished copy, false returns early and leaves it inactive.
    raw->activeSelf_ = false;
    AttachTree(std::move(copy), parent);
    // Set after attaching, since a world position has to be resolved against the final parent.
    // Null keeps the copied local value.
    if (position) raw->transform_->set_position(*position);
    if (rotation) raw->transform_->set_rotation(*rotation);
    raw->SetActive(wasActive);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateCopy(original, parent, nullptr, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                    Transform* parent) {
    return InstantiateCopy(original, parent, &position, &rotation);
}

}  // namespace engine
