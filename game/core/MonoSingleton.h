// MonoSingleton<T>: a scene component with one instance per class T, made on demand. Instance()
// returns the live instance, or puts a new object named after T into the scene with a T on it.
// Every T that wakes (from a scene file too) takes the place, so the last one made is the one
// found. The handle is weak: after its object is destroyed, Instance() makes a new one.
#pragma once

#include "engine/core/Core.h"

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* alive = _instance.get()) return alive;
        engine::GameObject* object = engine::GameObject::Create("");
        T* made = object->AddComponent<T>();
        object->set_name(made->TypeName());
        _instance = made;
        return made;
    }

protected:
    MonoSingleton() = default;
    // Derived classes that wake up themselves call this first.
    void Awake() override { _instance = static_cast<T*>(this); }
    virtual void OnSingletonInit() {}

private:
    inline static engine::Ref<T> _instance;
};
