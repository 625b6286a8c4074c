// dump state|tree|store|log: JSON on the driver's output, one document per dump.
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/driver/driver.h"
#include "app/driver/json_text.h"
#include "app/game_documents.h"
#include "runtime/backends/file/value_json.h"
#include "shell/ads.h"

namespace er {

namespace {

// Only a count above 1 is shown: a call with loops 3 reads "name (loops 3)", while loops 0 and 1
// both give the bare name.
std::string soundLine(const SoundCall& call) {
  if (call.kind == SoundCall::Kind::StopAll) return "stopAll";
  return call.loops > 1 ? call.name + " (loops " + std::to_string(call.loops) + ")" : call.name;
}

}  // namespace

// Each branch fills j, which is printed once at the end; an unknown word returns its failure
// before any output. The first argument is read without a check, so the caller must pass at least
// one word.
Driver::Step Driver::dump(const Args& a) {
  const std::string& what = a.words[0];
  Json j;
  if (what == "state") {
    j = stateJson(session());
  } else if (what == "tree") {
    j = treeJson(session().stage().root());
  } else if (what == "store") {
    // As stored: the file a relaunch would read (the device copy of a store in memory), not what the
    // game holds in memory.
    if (auto* memory = dynamic_cast<MemoryStore*>(&app_->saveStore())) {
      *out_ << readableJson(Json::parse(documentText(memory->device()))) << "\n";
      // This branch has already printed its document, so it leaves before the shared print below.
      return std::nullopt;
    }
    std::ifstream in(app_->saveFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A save file that cannot be opened dumps as {}. Text that does not parse gives a discarded
    // value instead of an exception, because of the false argument, and the next check turns that
    // into a failure.
    j = in ? Json::parse(text.str(), nullptr, false) : Json::object();
    if (j.is_discarded())
      return StepFailure{"", "", "the save file " + app_->saveFile().string() + " does not hold JSON"};
  } else if (what == "log") {
    // Made as arrays from the start so that an empty log prints [] and not null.
    Json sounds = Json::array(), hits = Json::array(), errors = Json::array();
    for (const SoundCall& call : doubles().sound.log()) sounds.push_back(soundLine(call));
    for (const std::string& h : hits_) hits.push_back(h);
    const std::vector<std::string>& all = session().stage().errors();
    // Skips the errors forgotten by clear-log: with errorsShown_ at 2 and five errors on the
    // stage, indexes 2 to 4 are printed.
    for (size_t i = errorsShown_; i < all.size(); ++i) errors.push_back(all[i]);
    j = {{"sounds", sounds},
         {"services", doubles().serviceLog.calls()},
         {"trace", doubles().trace.lines()},
         {"web", doubles().web.addresses()},
         {"speech", doubles().speech.spoken()},
         {"hits", hits},
         {"errors", errors}};
  } else {
    return StepFailure{"", "", "usage: dump state|tree|store|log"};
  }
  *out_ << readableJson(j) << "\n";
  return std::nullopt;
}

}  // namespace er
