// Costs of the game loop with no window: one idle frame tick, one scene entry, ten minutes of play.
#include <benchmark/benchmark.h>

#include "bench/playing.h"
#include "shell/ads.h"

namespace er {
namespace {

void BM_IdleSceneTick(benchmark::State& state) {
  Playing game;
  for (auto _ : state)
    game.session.advance(34);  // one frame tick at 30 fps (and a clock second now and then)
}
BENCHMARK(BM_IdleSceneTick);

void BM_SceneEntry(benchmark::State& state) {
  Playing game;
  Clip& root = game.session.stage().root();
  bool toF1 = true;
  for (auto _ : state) {
    root.gotoAndStop(toF1 ? "f1" : "main");
    toF1 = !toF1;
  }
}
BENCHMARK(BM_SceneEntry);

void BM_TenMinutesHeadless(benchmark::State& state) {
  for (auto _ : state) {
    Playing game;
    game.session.advance(10 * 60 * 1000);
    benchmark::DoNotOptimize(game.session.ads().score);
  }
}
BENCHMARK(BM_TenMinutesHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace er
