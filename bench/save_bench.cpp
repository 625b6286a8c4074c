// The full save as the background handler runs it: 81 writes, then the flush to the file with its syncs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/backends/file/file_store.h"
#include "state/my_var.h"
#include "state/run_fields.h"
#include "state/save_game.h"

namespace er {
namespace {

void BM_FullSaveWithSync(benchmark::State& state) {
  char tmpl[] = "/tmp/er-bench-save-XXXXXX";
  std::filesystem::path folder = ::mkdtemp(tmpl);
  {
    FileStoreProvider stores(folder);
    MyVar my(stores);
    RunFields root;
    // A game well under way: a full strip and a few flags done.
    for (int id = 1; id <= 20; ++id) my.array.push_back(id), put(my.ObjArr, id, 0);
    root.array = my.array;
    for (auto _ : state) {
      bool ok = saveFun(my, root, my.so());
      benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = double(my.so().size());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullSaveWithSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace er
