// The full save as the background handler runs it: 81 writes, then the flush to the file with its syncs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/backends/file/file_store.h"
#include "runtime/backends/file/value_json.h"
#include "runtime/backends/memory/memory_store.h"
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

// The floor a full save stands on: a finished text of a full save's size written to a temporary file,
// synced, renamed over the save and the folder synced; nothing of the game's.
void BM_SaveFloorSyncAndRename(benchmark::State& state) {
  char tmpl[] = "/tmp/er-bench-floor-XXXXXX";
  std::filesystem::path folder = ::mkdtemp(tmpl);
  std::string text;
  {
    FileStoreProvider stores(folder);
    MyVar my(stores);
    RunFields root;
    for (int id = 1; id <= 20; ++id) my.array.push_back(id), put(my.ObjArr, id, 0);
    root.array = my.array;
    saveFun(my, root, my.so());
  }
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path());
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::string tmp = (folder / "floor.json.tmp").string(), path = (folder / "floor.json").string();
  for (auto _ : state) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = double(text.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFloorSyncAndRename)->Unit(benchmark::kMicrosecond);

// What a checkpoint costs a frame when nothing changed: the record compared with the progress last
// written (every frame while a game runs and the gate is open).
void BM_CheckpointCheckUnchanged(benchmark::State& state) {
  MemoryStoreProvider stores;
  MyVar my(stores);
  for (int id = 1; id <= 20; ++id) my.array.push_back(id), put(my.ObjArr, id, 0);
  MyVarFields written = my;
  for (auto _ : state) benchmark::DoNotOptimize(sameProgress(my, written));
}
BENCHMARK(BM_CheckpointCheckUnchanged)->Unit(benchmark::kNanosecond);

// A store file of many keys read at start-up: linear in its size (50,000 keys, 0.8 MB).
void BM_ReadStoreOfManyKeys(benchmark::State& state) {
  std::string text = "{";
  for (int k = 0; k < 50000; ++k) text += (k ? ",\"k" : "\"k") + std::to_string(k) + "\": 1";
  text += "}";
  for (auto _ : state) benchmark::DoNotOptimize(parseDocument(text, nullptr));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ReadStoreOfManyKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace er
