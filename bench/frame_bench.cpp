// One engine frame over 1,000 objects, each with a behaviour that does a little work in Update.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class Spinner : public engine::Behaviour {
protected:
    void Update() override {
        engine::Transform* t = transform();
        // The position changes on every call, so no frame finds the transforms as the last one
        // left them.
        t->set_localPosition(t->localPosition() + engine::Vec3{0.01f, 0, 0});
    }
};

void BM_FrameWith1000Updates(benchmark::State& state) {
    engine::Debug::SetPrintLevel(engine::LogLevel::Error);
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        // Odd numbers go under Root and even ones get no parent: 500 objects of each kind.
        engine::GameObject* object =
            engine::GameObject::Create("Object", i % 2 ? root->transform() : nullptr);
        object->AddComponent<Spinner>();
    }
    // One untimed frame first, keeping any first-frame work out of the measurement.
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    // Counts object updates, not frames: 10 iterations report 10,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);

}  // namespace
