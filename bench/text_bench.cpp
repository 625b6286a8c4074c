// The cost of laying out text: every hint of the game in a wrapped 17 px field, from nothing each time, as
// a window lays out a message the first time it shows it (the fonts opened anew too).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/backends/cairo/text_layouts.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

std::vector<std::string> messageSteps() {
  std::vector<std::string> steps;
  auto doc = nlohmann::json::parse(embeddedAssets().at("messages.json"));
  for (const auto& [frame, message] : doc["panel1"].items())
    for (const auto& step : message.value("steps", nlohmann::json::array())) steps.push_back(step);
  return steps;
}

void BM_LayOutEveryMessage(benchmark::State& state) {
  std::vector<std::string> steps = messageSteps();
  TextStyle style{.size = 17, .align = "left", .wrap = true};
  for (auto _ : state) {
    TextLayouts layouts;
    for (const std::string& s : steps) benchmark::DoNotOptimize(layouts.get(s, style, 436224).height);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(steps.size()));
}
BENCHMARK(BM_LayOutEveryMessage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace er
