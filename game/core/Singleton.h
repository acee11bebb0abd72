// Singleton<T>: one plain (non-scene) instance of T for the whole run, made through T's
// parameterless constructor on first use. Dispose is a hook for subclasses that hold resources.
#pragma once

#include <memory>

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
    virtual ~Singleton() = default;
    virtual void Dispose() {}

protected:
    Singleton() = default;

private:
    inline static std::unique_ptr<T> _instance;
};
