// One engine frame with 1,000 running tweens: world-space moves (half of them under a parent),
// and colour fades that reach their component through the type registry.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace {

struct Tint : engine::Component {
    engine::Color color;
    static void Reflect(engine::TypeBuilder<Tint>& t) {
        t.Base<engine::Component>().Field("color", &Tint::color);
    }
};

// Ping-pong loops, so every tween is still running in every measured frame.
engine::TweenOptions Forever(int i) {
    return engine::TweenOptions().Time(0.5f + 0.001f * i).Loop(engine::LoopType::pingPong);
}

void BM_FrameWith1000MoveTweens(benchmark::State& state) {
    engine::Debug::SetPrintLevel(engine::LogLevel::Error);
    engine::Engine engine;
    engine::RegisterEngineTypes();
    engine::GameObject* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object =
            engine::GameObject::Create("Object", i % 2 ? root->transform() : nullptr);
        engine::Tween::MoveTo(object, {static_cast<float>(i % 7), 3, 0}, Forever(i));
    }
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000MoveTweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000ColorTweens(benchmark::State& state) {
    engine::Debug::SetPrintLevel(engine::LogLevel::Error);
    engine::Engine engine;
    engine::RegisterEngineTypes();
    engine::TypeRegistry::Register<Tint>("BenchTint");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Object");
        object->AddComponent<Tint>();
        engine::Tween::FadeTo(object, 0, Forever(i));
    }
    engine.Tick(1.0 / 60.0);
    for (auto _ : state) engine.Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000ColorTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
