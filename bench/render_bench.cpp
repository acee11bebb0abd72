// One rendered frame at 750 x 1334 offscreen: 200 world sprites (64 x 64 pixels, scattered, some
// rotated) under the main camera and 40 text labels on a canvas, drawn by the software renderer:
// redrawn whole on one thread and on the default threads, and left as it was (nothing changed).
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// state.range(0): threads drawing the frame (0: the renderer's default); range(1): 1 redraws every
// frame whole, 0 lets an unchanged frame draw nothing.
void BM_RenderFrame200Sprites40Texts(benchmark::State& state) {
    engine::Debug::SetPrintLevel(engine::LogLevel::Error);
    engine::RegisterEngineTypes();
    engine::RegisterEngineAssetKinds();
    engine::Engine engine;
    engine::Screen::SetSize(750, 1334);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->transform()->set_position({0, 0, -10});
    eye->AddComponent<engine::Camera>()->set_orthographicSize(6.67f);

    auto texture = std::make_shared<engine::Bitmap>(64, 64, engine::Pixel{200, 120, 60, 255});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 30 * 30) texture->Set(x, y, {0, 0, 0, 0});
        }
    }
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, 64, 64});
    engine::RandomGenerator random(3);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Sprite");
        o->transform()->set_position({random.Range(-3.5f, 3.5f), random.Range(-6.5f, 6.5f), 0});
        if (i % 4 == 0) o->transform()->set_localEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        auto* renderer = o->AddComponent<engine::SpriteRenderer>();
        renderer->set_sprite(sprite);
        renderer->set_sortingOrder(i % 5);
    }
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* label =
            engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(label->transform());
        rect->set_sizeDelta({320, 40});
        rect->set_anchoredPosition({i % 2 ? 180.0f : -180.0f, 620.0f - static_cast<float>(i / 2) * 64});
        auto* text = label->AddComponent<engine::Text>();
        text->text = engine::Str("第 ", i + 1, " 天 · Day ", i + 1);
        text->fontSize = 30;
    }
    engine.Tick(1.0 / 60.0);
    engine::SceneRenderer sceneRenderer;
    engine::SoftwareRenderer target;
    if (state.range(0) > 0) target.SetThreads(static_cast<int>(state.range(0)));
    target.SetRedrawEveryFrame(state.range(1) != 0);
    for (auto _ : state) {
        sceneRenderer.Render(target);
        benchmark::DoNotOptimize(target.framebuffer().data());
    }
}
BENCHMARK(BM_RenderFrame200Sprites40Texts)
    ->ArgNames({"threads", "whole"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
