// The start-up cost of the symbol library: parsing and validating the embedded JSON (structure and
// pictures) into the library the game draws from.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "runtime/symbol.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

void BM_LoadSymbolLibrary(benchmark::State& state) {
  const std::string& json = embeddedAssets().at("symbols.json");
  for (auto _ : state) {
    SymbolLibrary library;
    auto failure = library.load(json);
    benchmark::DoNotOptimize(failure);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(json.size()));
}
BENCHMARK(BM_LoadSymbolLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace er
