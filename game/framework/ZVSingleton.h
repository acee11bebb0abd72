// Zelvo::ZVSingleton<T>: one lazily made instance of T for the whole run, reached as T::SP(). A
// class becomes one by deriving from ZVSingleton of itself (the configuration tables, the ad and
// channel helpers). The instance is made on first use through T's parameterless constructor and
// kept with the run (ZVRunLocal): a restarted game starts with a fresh one. Main thread only.
#pragma once

#include <memory>

#include "game/framework/ZVRunLocal.h"

namespace Zelvo {

template <typename T>
class ZVSingleton {
public:
    static T& SP() {
        return ZVRunLocal<T>::Get([] { return std::shared_ptr<T>(new T()); });
    }

protected:
    ZVSingleton() = default;
    ~ZVSingleton() = default;
    ZVSingleton(const ZVSingleton&) = delete;
    ZVSingleton& operator=(const ZVSingleton&) = delete;
};

}  // namespace Zelvo
