#pragma once
// A stage over a small symbol library written inline in a test, whose scripts and pointer handlers write
// one line each to a shared trace, so a test reads the order of events as a list of lines.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/stage.h"

namespace er::testing {

// "root.box.inner"; a detached clip is named from its topmost holder; "none" for no clip.
inline std::string pathOf(const Clip* c) {
  if (!c) return "none";
  std::string path = c->name();
  for (const Clip* k = c->parent(); k; k = k->parent()) path = k->name() + "." + path;
  return path;
}

class TraceStage {
 public:
  using Action = std::function<void(TraceStage&, Clip&)>;

  explicit TraceStage(const std::string& json) : stage(library) {
    auto failure = library.load(json);
    EXPECT_FALSE(failure) << *failure;
    stage.errorSink = [](const std::string&) {};  // kept in stage.errors(), not printed
  }

  // Every clip of these classes gets a script on each of its frames that writes "<path>@<frame>" and
  // then runs the action keyed by that same line, if any.
  void traceScripts(std::initializer_list<const char*> classes) {
    for (const char* cls : classes)
      stage.registerBehaviour(cls, [this](Clip& clip) {
        for (int f = 1; f <= clip.totalFrames(); ++f)
          clip.setScript(f, [this, &clip, f] {
            std::string line = pathOf(&clip) + "@" + std::to_string(f);
            trace.push_back(line);
            if (auto it = actions.find(line); it != actions.end()) it->second(*this, clip);
          });
        return std::make_unique<Behaviour>();
      });
  }

  // A handler that writes "<what> <target>><currentTarget>".
  Handler recorder(const std::string& what) {
    return [this, what](const PointerEvent& e) {
      trace.push_back(what + " " + pathOf(e.target) + ">" + pathOf(e.currentTarget));
    };
  }

  Clip& start(const char* cls) {
    EXPECT_TRUE(stage.start(cls));
    return stage.root();
  }
  // One frame tick from a time on the tick grid.
  void tick(int count = 1) { stage.advance(int64_t(count) * 1000 / stage.fps()); }
  void tap(double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
  }
  Clip& at(const std::string& dottedPath) {
    Clip* c = &stage.root();
    size_t from = dottedPath.find('.') == std::string::npos ? dottedPath.size() : dottedPath.find('.') + 1;
    while (from < dottedPath.size()) {
      size_t dot = dottedPath.find('.', from);
      std::string part = dottedPath.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
      c = &c->get(part);
      from = dot == std::string::npos ? dottedPath.size() : dot + 1;
    }
    return *c;
  }

  SymbolLibrary library;
  Stage stage;
  std::vector<std::string> trace;
  std::map<std::string, Action> actions;
};

}  // namespace er::testing
