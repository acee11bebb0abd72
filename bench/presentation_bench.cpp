// Frame costs of two presentation pieces, with every heap allocation counted (a replaced global
// operator new), so the figures show whether a warm frame allocates:
//   - the tap effect: a frame of a scene holding only the camera and the shipped tap effect, a tap
//     landing every other frame (the effect jumps there and restarts its animation);
//   - a 1,000-entry recycling list scrolled a little every frame through its scroll view (the value
//     change walks the rows, rows that left the range take their new entries).
// "allocs/frame" is the average over the measured frames, after a warm-up that has already shown
// every row every entry of its id class.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameTypes.h"
#include "game/levels/LoopList.h"
#include "game/presentation/ClickAnim.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Out of line, so the compiler never pairs an inlined free() with the new that it cannot see is
// malloc() underneath.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

constexpr double kDelta = 1.0 / 60.0;

// The facade's per-frame call to the effect, without the rest of the main scene.
struct TapDriver : engine::Behaviour {
    engine::Ref<ClickAnim> effect;
    void Update() override {
        if (effect) effect->UpdateClickAni();
    }
    static void Reflect(engine::TypeBuilder<TapDriver>& t) {
        t.Base<engine::Behaviour>().Field("effect", &TapDriver::effect);
    }
};

class Stage {
public:
    Stage() {
        engine::Debug::SetPrintLevel(engine::LogLevel::Error);
        engine::RegisterEngineTypes();
        engine::RegisterEngineAssetKinds();
        game::RegisterGameTypes();
        engine::TypeRegistry::Register<TapDriver>("TapDriver");
        data_ = std::filesystem::temp_directory_path() / ("latchkey-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        engine_.platform().SetPersistentDataPath(data_.string());
        engine::Screen::SetSize(750, 1334);
        engine::Resources::SetContentRoot(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "content");
    }
    ~Stage() {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }
    void Frame() { engine_.Tick(kDelta); }

private:
    engine::Engine engine_;
    std::filesystem::path data_;
};

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_TapEffectFrame(benchmark::State& state) {
    Stage stage;
    engine::LoadSceneText(R"([
      { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, -0.5, -10] },
        "components": [ { "type": "Camera", "orthographicSize": 6.67 } ] },
      { "name": "ClickAni", "components": [
          { "type": "SpriteRenderer", "sprite": "sprite:Atlas/CoreAtlas#tap_ring", "sortingOrder": 100 },
          { "type": "Animator", "controller": "controller:Anims/ClickAnim" }, { "type": "ClickAnim" } ] },
      { "name": "Driver", "components": [ { "type": "TapDriver", "effect": "@ClickAni:ClickAnim" } ] } ])",
                          "TapBench.prefab.json");
    const engine::Vec2 points[] = {{120, 300}, {600, 1000}, {375, 667}, {50, 1250}};
    long long frame = 0;
    auto tap = [&] {
        const engine::Vec2 at = points[(frame / 2) % 4];
        engine::Input::QueuePointer(
            {frame % 2 == 0 ? engine::PointerEvent::Kind::Down : engine::PointerEvent::Kind::Up, at, 0});
        stage.Frame();
        ++frame;
    };
    for (int i = 0; i < 120; ++i) tap();  // warm: every path of the effect has run
    const long long before = gAllocations.load();
    for (auto _ : state) tap();
    Report(state, gAllocations.load() - before);
}
BENCHMARK(BM_TapEffectFrame);

void BM_LoopListScrollFrame(benchmark::State& state) {
    Stage stage;
    const auto roots = engine::LoadSceneText(R"([
      { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "List", "rect": { "sizeDelta": [540, 748] },
          "components": [ { "type": "Image" },
            { "type": "ScrollRect", "content": "@Canvas/List/Viewport/Content", "horizontal": false, "inertia": false },
            { "type": "LoopList", "OffsetY": 12 } ],
          "children": [ { "name": "Viewport", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            "children": [ { "name": "Content",
              "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] } } ] } ] } ] } ])",
                                             "ListBench.prefab.json");
    engine::GameObject* listObject = roots.front()->transform()->Find("List")->gameObject();
    auto* list = listObject->GetComponent<LoopList>();
    auto* scroll = listObject->GetComponent<engine::ScrollRect>();
    std::vector<LoopListItemModel> icons = LoopList::GetModel(), models;
    for (int i = 0; i < 1000; ++i) {
        models.push_back({icons[static_cast<size_t>(i) % icons.size()].Icon,
                          "Entry " + std::to_string(i) + (i % 3 == 0 ? ": a longer line of text" : "")});
    }
    list->SetModels(std::move(models));
    stage.Frame();
    // Down the list and back (151,988 units of content) in steps of about a third of a row.
    constexpr int kSteps = 3000;
    long long frame = 0;
    auto step = [&] {
        const long long phase = frame % (2 * kSteps);
        const float t = static_cast<float>(phase < kSteps ? phase : 2 * kSteps - phase) / kSteps;
        scroll->set_normalizedPosition({0, 1 - t});
        stage.Frame();
        ++frame;
    };
    for (int i = 0; i < 2 * kSteps; ++i) step();  // warm: one full pass down and up
    const long long before = gAllocations.load();
    for (auto _ : state) step();
    Report(state, gAllocations.load() - before);
    state.counters["rows"] = static_cast<double>(list->items().size());
}
BENCHMARK(BM_LoopListScrollFrame);

}  // namespace
