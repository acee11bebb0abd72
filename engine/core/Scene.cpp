// The scene tree, the running-behaviour list, Destroy and the per-frame walks.
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// Owns the root objects, takes behaviours through their hooks and dismantles what is destroyed.
// Enable puts a behaviour in running_ and, if it has not started, in pendingStart_;
// RunPendingStarts marks it started, and the update walks visit only started ones. Hooks can
// re-enter the scene, so Disable blanks list slots instead of erasing them, and the gaps close
// once no walk is active. Destroyed objects leave the tree and turn dead at once, but wait in
// graveyard_ until FreeDestroyed, so pointers held further up the call stack stay usable.
Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    Clear();
}

void Scene::Clear() {
    while (!roots_.empty()) DestroyGameObject(*roots_.back());
    FreeDestroyed();
}

void Scene::ClearForLoad() {
    auto isKept = [this](const GameObject* root) {
        for (const Ref<GameObject>& kept : kept_) {
            if (kept.get() == root) return true;
        }
        return false;
    };
    // Destroying a root may destroy other roots (OnDestroy hooks), so look again each time.
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
            if (isKept(it->get())) continue;
            DestroyGameObject(**it);
            destroyed = true;
            // The destroy call may have changed roots_, which invalidates the iterator, so the
            // search starts over.
            break;
        }
    }
    // Drops handles to kept roots that were themselves destroyed since they were marked.
    std::erase_if(kept_, [](const Ref<GameObject>& kept) { return !kept; });
    FreeDestroyed();
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->scene() == nullptr) return;
    while (object->parent() != nullptr) object = object->parent();
    Scene& scene = *object->scene();
    for (const Ref<GameObject>& kept : scene.kept_) {
        // Marking the same root twice adds no second entry.
        if (kept.get() == object) return;
    }
    scene.kept_.emplace_back(object);
}

// Exceptions stop here, so one failing hook does not cut short the walk or the destruction that
// called it.
void Scene::CallHook(Behaviour& behaviour, void (Behaviour::*hook)(), const char* hookName) {
    try {
        (behaviour.*hook)();
    } catch (const std::exception& e) {
        GameObject* object = behaviour.gameObject();
        Debug::LogError(Str("exception in ", object ? object->name() : std::string("?"), "/",
                            behaviour.TypeName(), ".", hookName, ": ", e.what()));
    } catch (...) {
        GameObject* object = behaviour.gameObject();
        Debug::LogError(Str("exception in ", object ? object->name() : std::string("?"), "/",
                            behaviour.TypeName(), ".", hookName, ": unknown exception"));
    }
}

void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    root->parent_ = nullptr;
    root->attached_ = true;
    // Taken before the move below empties root; the object is refreshed only once it is in roots_.
    GameObject* raw = root.get();
    // A negative or too large index appends: with 3 roots, -1 and 7 both become 3.
    size_t at =
        index < 0 || static_cast<size_t>(index) > roots_.size() ? roots_.size() : static_cast<size_t>(index);
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(root));
    raw->RefreshActive();
}

// Passes ownership to the caller, or returns null when the object is not a root of this scene.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::Enable(Behaviour& behaviour) {
    // The flag, slot and queue entry are all set before OnEnable runs, so a hook that disables its
    // own behaviour finds complete state to undo.
    behaviour.enableDelivered_ = true;
    behaviour.activeSlot_ = static_cast<int>(running_.size());
    running_.push_back(&behaviour);
    if (!behaviour.started_) pendingStart_.push_back(&behaviour);
    CallHook(behaviour, &Behaviour::OnEnable, "OnEnable");
}

void Scene::Disable(Behaviour& behaviour) {
    behaviour.enableDelivered_ = false;
    if (behaviour.activeSlot_ >= 0) {
        // Blanked, not erased: erasing would shift the entries behind it under a running walk and
        // make their activeSlot_ values wrong.
        running_[static_cast<size_t>(behaviour.activeSlot_)] = nullptr;
        ++freeSlots_;
        behaviour.activeSlot_ = -1;
    }
    if (!behaviour.started_) {
        // Not started yet: forget it (it may be freed before the next start pass); re-enabling queues it.
        std::replace(pendingStart_.begin(), pendingStart_.end(), &behaviour,
                     static_cast<Behaviour*>(nullptr));
    }
    CallHook(behaviour, &Behaviour::OnDisable, "OnDisable");
    // Inside a walk this is left to WalkRunning, which compacts when the outermost walk ends.
    if (walking_ == 0) CompactRunning();
}

void Scene::CompactRunning() {
    if (freeSlots_ == 0) return;
    // Slides live entries down in order and renumbers them: A, null, B becomes A, B, and B's slot
    // goes from 2 to 1. The write position never passes the read position, so no unread entry is
    // overwritten.
    size_t out = 0;
    for (Behaviour* behaviour : running_) {
        if (!behaviour) continue;
        behaviour->activeSlot_ = static_cast<int>(out);
        running_[out++] = behaviour;
    }
    running_.resize(out);
    freeSlots_ = 0;
}

template <typename Visit>
void Scene::WalkRunning(Visit visit) {
    ++walking_;
    // Indexed because a hook may enable a behaviour, and the push_back can reallocate running_;
    // the fixed count leaves such newcomers to the next walk.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Behaviour* behaviour = running_[i];
        // A behaviour enabled since the last start pass is already listed, but is passed over
        // until its Start has been called.
        if (behaviour && behaviour->started_) visit(*behaviour);
    }
    --walking_;
    if (walking_ == 0) CompactRunning();
}

void Scene::RunPendingStarts() {
    // Starts may enable more behaviours; those start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i];
        // Null slots are left by Disable when a behaviour is disabled before its Start.
        if (!behaviour || behaviour->started_ || !behaviour->enableDelivered_) continue;
        // Set before the hook: if Start disables its own behaviour, Disable must not treat it as
        // unstarted, or enabling it again would queue a second Start.
        behaviour->started_ = true;
        CallHook(*behaviour, &Behaviour::Start, "Start");
    }
    // A behaviour disabled before its Start stays unstarted; it is queued again when re-enabled.
    pendingStart_.clear();
}

void Scene::RunFixedUpdate() {
    WalkRunning([](Behaviour& b) { CallHook(b, &Behaviour::FixedUpdate, "FixedUpdate"); });
}

void Scene::RunUpdate() {
    WalkRunning([](Behaviour& b) { CallHook(b, &Behaviour::Update, "Update"); });
}

void Scene::RunLateUpdate() {
    WalkRunning([](Behaviour& b) { CallHook(b, &Behaviour::LateUpdate, "LateUpdate"); });
}

void Scene::FreeDestroyed() {
    // Freeing runs destructors only; no hooks, so nothing is buried while we clear.
    auto graveyard = std::move(graveyard_);
    graveyard.clear();
}

namespace {
// Only gathers pointers, marking nothing: an object's behaviours come first, then those of its
// children, depth first. Behaviours that never woke are included, and the caller filters them by
// awoken_.
void MarkTreeDestroyed(GameObject& object, std::vector<Behaviour*>& awoken) {
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) awoken.push_back(behaviour);
    }
    for (const auto& child : object.children()) MarkTreeDestroyed(*child, awoken);
}
}  // namespace

void Scene::DestroyGameObject(GameObject& object) {
    // IsDestroyed stays false until the hooks below have run, so destroying_ is what turns away a
    // hook that destroys the same object again.
    if (object.IsDestroyed() || object.destroying_) return;
    object.destroying_ = true;
    // 1. Detach at once: lookups and walks of the tree no longer see it.
    std::unique_ptr<GameObject> owned = object.Detach();
    // 2. Deactivate: OnDisable through the subtree, routines stopped.
    object.RefreshActive();
    // 3. OnDestroy for every behaviour that woke, then 4. every Ref becomes null.
    std::vector<Behaviour*> behaviours;
    // Collected before any OnDestroy runs, because a hook may change the component and child lists
    // being traversed.
    MarkTreeDestroyed(object, behaviours);
    for (Behaviour* behaviour : behaviours) {
        // An earlier OnDestroy may already have destroyed this behaviour by itself; the check
        // keeps its hook from running twice.
        if (behaviour->awoken_ && !behaviour->IsDestroyed())
            CallHook(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
    }
    // Marking waits until the hooks are done, so OnDestroy can still follow Refs into this
    // subtree. The stack reaches every descendant without recursion.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->MarkDestroyed();
        for (const auto& component : current->components_) component->MarkDestroyed();
        for (const auto& child : current->children_) stack.push_back(child.get());
    }
    // Descendants are still owned by their parents, so burying the top object keeps the whole
    // subtree in memory.
    if (owned) Bury(std::move(owned));
}

void Scene::DestroyComponent(Component& component) {
    if (component.IsDestroyed()) return;
    GameObject* object = component.gameObject();
    if (object && &component == object->transform()) {
        Debug::LogError(
            Str("cannot destroy the Transform of '", object->name(), "'; destroy the object instead"));
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // Disabling comes before OnDestroy, the same order as for a whole object, and also takes
        // the behaviour off the running and pending lists.
        if (behaviour->enableDelivered_) Disable(*behaviour);
        behaviour->StopAllRoutines();
        if (behaviour->awoken_) CallHook(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
    }
    if (component.IsDestroyed()) return;  // OnDestroy destroyed it again
    component.MarkDestroyed();
    if (!object) return;
    auto& list = object->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Ownership moves to the graveyard instead of ending here, since the component may be
        // destroying itself from one of its own methods.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        Bury(std::move(owned));
    }
}

// Chooses the teardown by dynamic type. Null and already destroyed objects are ignored, and a
// component without a game object is left as it is.
void Object::Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->scene_->DestroyGameObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        GameObject* owner = component->gameObject();
        if (owner) {
            owner->scene_->DestroyComponent(*component);
        }
    }
}

namespace {
// Matches one name per level: for A/B/C the root must be named A, then each child is tried with
// B/C. A dead end falls back to the next sibling, so several children with the same name are all
// tried. An inactive object hides everything below it.
bool MatchesPath(const GameObject& root, std::string_view path, GameObject** found) {
    size_t slash = path.find('/');
    // Without a slash the position is npos, and substr then takes the whole path as the last name.
    std::string_view head = path.substr(0, slash);
    if (root.name() != head || !root.activeInHierarchy()) return false;
    if (slash == std::string_view::npos) {
        *found = const_cast<GameObject*>(&root);
        return true;
    }
    std::string_view rest = path.substr(slash + 1);
    for (const auto& child : root.children()) {
        if (MatchesPath(*child, rest, found)) return true;
    }
    return false;
}

// Tests an object before its children and goes depth first; an inactive object ends the search of
// its branch.
template <typename Pred>
GameObject* FindFirst(const GameObject& object, Pred& pred) {
    if (!object.activeInHierarchy()) return nullptr;
    if (pred(object)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.children()) {
        if (GameObject* found = FindFirst(*child, pred)) return found;
    }
    return nullptr;
}

// Same order and pruning as FindFirst, but a match does not stop the descent, so matching
// descendants are added too.
template <typename Pred>
void FindAll(const GameObject& object, Pred& pred, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (pred(object)) out.push_back(const_cast<GameObject*>(&object));
    for (const auto& child : object.children()) FindAll(*child, pred, out);
}
}  // namespace

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        // Paths are anchored at the roots: /Player matches only a root named Player, while plain
        // Player is found at any depth.
        std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        GameObject* found = nullptr;
        for (const auto& root : roots_) {
            if (MatchesPath(*root, path, &found)) return found;
        }
        return nullptr;
    }
    auto byName = [nameOrPath](const GameObject& o) { return o.name() == nameOrPath; };
    for (const auto& root : roots_) {
        if (GameObject* found = FindFirst(*root, byName)) return found;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto byTag = [tag](const GameObject& o) { return o.tag() == tag; };
    for (const auto& root : roots_) {
        if (GameObject* found = FindFirst(*root, byTag)) return found;
    }
    return nullptr;
}

// Results come in root order, parents before their children; with no match the vector is empty.
std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto byTag = [tag](const GameObject& o) { return o.tag() == tag; };
    for (const auto& root : roots_) FindAll(*root, byTag, out);
    return out;
}

}  // namespace engine
