// The shooter-style peer workload (bench/PeerWorkload.h) in the full engine, headless: 15 falling
// objects and 10 bullets as trigger boxes, all pairs tested every fixed step of 1/60 s; the count
// is 239 overlaps after 1,000 frames and 2,100 after 10,000, the engine's own contacts beside it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/PeerWorkload.h"

namespace {

using namespace engine;
using bench::PeerWorkload;

PeerWorkload* RunPeerWorkload(Engine& engine, int frames) {
    PeerWorkload* workload = PeerWorkload::Create();
    for (int f = 0; f < frames; ++f) engine.Tick(PeerWorkload::kStep);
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
