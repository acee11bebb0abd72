// engine::Scene: the tree of live game objects and the lifecycle that runs over it.
//
// Hooks, per behaviour:
//   Awake      once, when its object first becomes active (at creation if it is active)
//   OnEnable   after Awake, and whenever it becomes enabled and active again
//   Start      once, before its first FixedUpdate or Update
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled
//   OnDisable  when it or an ancestor deactivates, it is disabled, or it is destroyed
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran)
// Components added during a frame get Awake/OnEnable at once and Start before their first Update.
// Running behaviours live in one flat list in the order they were enabled; the walk visits the
// entries present when it began, so enabling, disabling and destroying during a walk are safe.
//
// Destroy(obj): at once detaches the object from its parent, deactivates it (OnDisable, routines
// stopped), runs OnDestroy and makes every Ref to it, its components and its descendants null. The
// memory is freed at the end of the frame, so a method of the destroyed object that is still
// running can finish safely.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return engine_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Destroys every root object (OnDisable and OnDestroy run) and frees them.
    void Clear();
    // What loading another scene does: like Clear, but root objects marked with
    // DontDestroyOnLoad stay, untouched, in their order.
    void ClearForLoad();
    // Keeps a root object (and so its tree) across scene loads; for a child, its root is kept.
    static void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame steps, called by the engine's frame loop.
    void RunPendingStarts();
    // Behaviours enabled since the last pass of Starts: their Start and first Update are still to come.
    bool HasPendingStarts() const { return !pendingStart_.empty(); }
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FreeDestroyed();

    size_t RunningBehaviourCount() const { return running_.size() - freeSlots_; }

    // Calls one hook of a behaviour; an exception is logged with object, component and hook.
    static void CallHook(Behaviour& behaviour, void (Behaviour::*hook)(), const char* hookName);

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Object;

    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* root);
    void Enable(Behaviour& behaviour);   // OnEnable and join the running list
    void Disable(Behaviour& behaviour);  // OnDisable and leave it
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    void CompactRunning();
    template <typename Visit>
    void WalkRunning(Visit visit);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Behaviour*> running_;  // null slots are behaviours that left during a walk
    size_t freeSlots_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<GameObject>> kept_;  // roots marked DontDestroyOnLoad
    int walking_ = 0;
};

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots_) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace engine
