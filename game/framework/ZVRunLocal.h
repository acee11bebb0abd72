// Zelvo::ZVRunLocal<T>: where the framework keeps an object that lives "for the whole run": in the
// current engine (one of its services), so a restarted game and every test's fresh engine start
// without the schedules, events and ad units of the run before. Without an engine (plain unit tests
// of a class) one process-wide slot stands in. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace Zelvo {

template <typename T>
class ZVRunLocal {
public:
    // The slot of the current run; empty until something is put in it.
    static std::shared_ptr<T>& Slot() {
        if (engine::Engine* running = engine::Engine::TryCurrent()) return running->Service<Holder>().value;
        static std::shared_ptr<T> outsideAnEngine;
        return outsideAnEngine;
    }

    // The object of the current run, or null; never makes anything, so destructors that run while
    // the engine takes its services down may ask.
    static T* Find() {
        if (engine::Engine* running = engine::Engine::TryCurrent()) {
            Holder* holder = running->FindService<Holder>();
            return holder ? holder->value.get() : nullptr;
        }
        return Slot().get();
    }

    // The object of the current run, made by `make` on first use.
    template <typename Make>
    static T& Get(Make make) {
        std::shared_ptr<T>& slot = Slot();
        if (!slot) slot = make();
        return *slot;
    }

private:
    struct Holder {
        std::shared_ptr<T> value;
    };
};

}  // namespace Zelvo
