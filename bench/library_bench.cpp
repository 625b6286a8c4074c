// The start-up cost of the symbol library: reading and validating the embedded packed form (structure and
// pictures) into the library the game draws from.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "runtime/symbol.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

void BM_LoadSymbolLibrary(benchmark::State& state) {
  const std::string& pack = embeddedAssets().at("symbols.bin");
  for (auto _ : state) {
    SymbolLibrary library;
    auto failure = library.loadPacked(pack);
    benchmark::DoNotOptimize(failure);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pack.size()));
}
BENCHMARK(BM_LoadSymbolLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace er
