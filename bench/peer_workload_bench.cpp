// The shooter-style peer workload in the full engine, headless: 15 falling objects (32×32) and 10
// bullets (8×4) as trigger boxes on a 1280×720 field, one frame being one fixed step of 1/60 s.
// Each step the workload's script tests every falling object against every bullet (boxes that
// share area), then moves every object and wraps it round once it has left the field entirely;
// the engine runs its own contact step over the same trigger boxes in the same frame. The script
// keeps positions in double precision, so its count does not drift with float rounding and comes
// out the same on every machine: 239 overlaps after 1,000 frames, 2,100 after 10,000. The
// engine's contact total is shown beside it; it is a little higher, as its contacts include boxes
// that only touch and its transforms hold floats.
//
//   falling i:  x = 40 + 80i,       y = (37i) mod 720,  vy = 60 + 12i   (i = 0..14)
//   bullet i:   x = (131i) mod 1280, y = 60 + 64i,      vx = 300 + 25i  (i = 0..9)
// (x, y) is an object's lower-left corner, in world units of one pixel.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace {

using namespace engine;

constexpr double kWidth = 1280, kHeight = 720, kStep = 1.0 / 60.0;

// Counts and moves in its FixedUpdate, which runs right after the step's contacts.
class PeerWorkload : public Behaviour {
public:
    struct Mover {
        Transform* transform;
        double x, y, vx, vy, w, h;
    };
    std::vector<Mover> falling, bullets;
    long long overlaps = 0, contacts = 0;

    void Add(std::vector<Mover>& list, const char* name, double x, double y, double vx, double vy, float w,
             float h) {
        GameObject* object = GameObject::Create(name);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->set_size({w, h});
        box->set_offset({w / 2, h / 2});
        box->set_isTrigger(true);
        list.push_back({object->transform(), x, y, vx, vy, w, h});
        Place(list.back());
    }

protected:
    void FixedUpdate() override {
        contacts += static_cast<long long>(PhysicsWorld2D::Of(Engine::Current()).contactCount());
        for (const Mover& a : falling)
            for (const Mover& b : bullets)
                overlaps += a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        Move(falling);
        Move(bullets);
    }

private:
    static void Move(std::vector<Mover>& list) {
        for (Mover& m : list) {
            m.x += m.vx * kStep;
            m.y += m.vy * kStep;
            if (m.x >= kWidth + m.w) m.x -= kWidth + m.w;
            if (m.y >= kHeight + m.h) m.y -= kHeight + m.h;
            Place(m);
        }
    }
    static void Place(const Mover& m) {
        m.transform->set_position({static_cast<float>(m.x), static_cast<float>(m.y), 0});
    }
};

PeerWorkload* RunPeerWorkload(Engine& engine, int frames) {
    engine.SetFixedDelta(kStep);
    auto* workload = GameObject::Create("Workload")->AddComponent<PeerWorkload>();
    for (int i = 0; i < 15; ++i)
        workload->Add(workload->falling, "Falling", 40 + 80 * i, (37 * i) % 720, 0, 60 + 12 * i, 32, 32);
    for (int i = 0; i < 10; ++i)
        workload->Add(workload->bullets, "Bullet", (131 * i) % 1280, 60 + 64 * i, 300 + 25 * i, 0, 8, 4);
    for (int f = 0; f < frames; ++f) engine.Tick(kStep);
    return workload;
}

void BM_PeerWorkload(benchmark::State& state) {
    Debug::SetPrintLevel(LogLevel::Error);
    const int frames = static_cast<int>(state.range(0));
    long long overlaps = 0, contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            state.ResumeTiming();
            const PeerWorkload* workload = RunPeerWorkload(engine, frames);
            state.PauseTiming();
            overlaps = workload->overlaps;
            contacts = workload->contacts;
        }
        state.ResumeTiming();
    }
    state.counters["overlaps"] = static_cast<double>(overlaps);
    state.counters["engine_contacts"] = static_cast<double>(contacts);
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(frames) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::printf("peer workload: %d frames, %lld overlaps (engine contacts %lld)\n", frames, overlaps,
                contacts);
}
BENCHMARK(BM_PeerWorkload)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
