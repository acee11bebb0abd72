// One scheduler pass over 10,000 per-frame entries: the cost the SDK facade adds to every frame
// when many objects hold schedules. Priorities are mixed so the first pass sorts; later passes must
// not (a pass allocates nothing unless a registration asked for a re-sort).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/framework/ZVSchedule.h"

namespace {

struct Counter {
    long long ticks = 0;
    void Tick(float) { ++ticks; }
};

void BM_SchedulePass(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Counter> counters(count);
    Zelvo::ZVSchedule schedule;
    for (std::size_t i = 0; i < count; ++i) {
        schedule.AddScheduleEntry(Zelvo::ZVLoopHandler(&counters[i], &Counter::Tick), &counters[i],
                                  static_cast<int>(i % 7) * 100, false);
    }
    schedule.Update(1.0f / 60);  // the one sort
    for (auto _ : state) {
        schedule.Update(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(BM_SchedulePass)->Arg(10'000);

}  // namespace
