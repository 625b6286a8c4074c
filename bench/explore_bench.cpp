// The explorer's pace: one whole game from the play page to the final page, with its invariants checked
// after every step and the kills and continues its seed makes. Seeds 1 to 8 in turn, so the figure is
// a mix of players rather than one; games per CPU-minute is the counter.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/explore/explorer.h"

namespace er {
namespace {

void BM_ExplorerGame(benchmark::State& state) {
  constexpr int kSeeds = 8;
  uint64_t seed = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    explore::ExploreOptions options;
    options.firstSeed = 1 + seed++ % kSeeds;
    if (explore::explore(options, out, err) != 0) {
      state.SkipWithError(("a run failed: " + out.str()).c_str());
      break;
    }
  }
  // Per second of CPU time, times sixty.
  state.counters["games_per_cpu_minute"] =
      benchmark::Counter(double(state.iterations()) * 60, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExplorerGame)->Unit(benchmark::kMillisecond)->Iterations(32);

}  // namespace
}  // namespace er
