// Zelvo::ZVSingleton<T>: one lazily made instance of T for the whole run, reached as T::SP(). A
// class becomes one by deriving from ZVSingleton of itself (the configuration tables, the ad and
// channel helpers). The instance is made on first use through T's parameterless constructor; the
// language guarantees that concurrent first uses make it once.
#pragma once

namespace Zelvo {

template <typename T>
class ZVSingleton {
public:
    static T& SP() {
        static T instance;
        return instance;
    }

protected:
    ZVSingleton() = default;
    ~ZVSingleton() = default;
    ZVSingleton(const ZVSingleton&) = delete;
    ZVSingleton& operator=(const ZVSingleton&) = delete;
};

}  // namespace Zelvo
