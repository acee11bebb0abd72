// engine::EnabledSet<T>: the enabled, active components of one class in the current engine, kept
// up to date by the class's OnEnable and OnDisable. Per-frame work that needs "every canvas" or
// "every sprite renderer" reads this instead of walking the whole scene. Members are in the order
// they were enabled; HierarchyBefore sorts them into scene order where that matters.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <typename T>
class EnabledSet {
public:
    static EnabledSet& Current() { return Engine::Current().Service<EnabledSet<T>>(); }
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    // A copy: callers may enable or disable members while they walk it.
    std::vector<T*> items() const { return items_; }
    // The members themselves, for a per-frame walk that enables and disables nothing (no copy).
    const std::vector<T*>& view() const { return items_; }
    size_t size() const { return items_.size(); }

private:
    std::vector<T*> items_;
};

// An object's place in a depth-first walk of the scene, as its chain of sibling indices from the
// root; comparing two of these orders objects as the walk meets them (a parent before its
// children, children in sibling order).
std::vector<int> HierarchyPath(const GameObject* object);
inline bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    return HierarchyPath(a) < HierarchyPath(b);
}

}  // namespace engine
