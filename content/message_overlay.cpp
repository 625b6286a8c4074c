// The message overlay: one clip on the root that never plays; each frame 2..38 fills the card's
// fields with its message, and the close control jumps it back to the empty frame 1.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "content/hints.h"
#include "runtime/diagnostic.h"
#include "shell/context.h"

namespace er {

std::optional<std::string_view> embeddedAsset(std::string_view name);  // read in place

namespace {

struct Message {
  std::string title, text;
  std::vector<std::string> steps;
};

const nlohmann::ordered_json& messageDocument() {
  static const nlohmann::ordered_json doc = [] {
    std::optional<std::string_view> text = embeddedAsset("messages.json");
    if (!text) {
      printDiagnostic("elevenrooms: the message texts are missing from this build");
      return nlohmann::ordered_json();
    }
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
  }();
  return doc;
}

// messages.json: {"panel1": {"<frame>": {"title": "...", "text": "..."} or {"title": "...", "steps":
// ["...", ...]}, ...}, "done": {...}}; a hint's first step is its text.
const std::map<int, Message>& messages() {
  static const std::map<int, Message> table = [] {
    std::map<int, Message> out;
    const nlohmann::ordered_json& doc = messageDocument();
    if (!doc.is_object() || !doc.contains("panel1") || !doc["panel1"].is_object()) {
      printDiagnostic("elevenrooms: messages.json holds no panel1 messages");
      return out;
    }
    for (auto& [key, m] : doc["panel1"].items()) {
      Message& msg = out[std::stoi(key)];
      msg.title = m.value("title", std::string());
      msg.steps = m.value("steps", std::vector<std::string>());
      msg.text = m.value("text", msg.steps.empty() ? std::string() : msg.steps.front());
    }
    return out;
  }();
  return table;
}

const Message& message(int frame) {
  static const Message none;
  auto it = messages().find(frame);
  return it == messages().end() ? none : it->second;
}

// The card says what the message says now: a hint follows the player's progress.
void fillCard(const MyVar& my, Clip& panel, int frame) {
  panel.get("title").text = message(frame).title;
  panel.get("msg").text = currentMessageText(my, frame);
}

class MessageOverlay : public Behaviour {
 public:
  MessageOverlay(Clip& clip, const MyVar& my) {
    clip.setScript(kNoMessage, [&clip] { clip.stop(); });
    for (int f = kNoMessage + 1; f <= kLastMessage; ++f) {
      clip.setScript(f, [&clip, &my, f] {
        clip.stop();
        fillCard(my, clip, f);
      });
    }
  }
};

class CloseControl : public Behaviour {
 public:
  CloseControl(Clip& clip, Context& ctx) {
    clip.setScript(1, [&clip, &ctx] {
      clip.buttonMode = true;
      clip.tabEnabled = false;
      clip.on("click", "mFun", [&ctx] { showMessage(ctx, kNoMessage); });
    });
  }
};

}  // namespace

// A jump to the frame already shown runs no script, so the card is filled again here: a hint tapped
// again after its step was done says the next one.
void showMessage(Context& ctx, int frame) {
  Clip& panel = ctx.child("panel1");
  panel.gotoAndStop(frame);
  if (panel.currentFrame() != frame || frame == kNoMessage) return;
  fillCard(ctx.my(), panel, frame);
  const std::string& title = panel.get("title").text;
  ctx.narration().say((title.empty() ? "" : title + ": ") + panel.get("msg").text);
}

const std::string& messageText(int frame) { return message(frame).text; }
const std::vector<std::string>& messageSteps(int frame) { return message(frame).steps; }
const std::string& nothingMoreText() {
  static const std::string text = [] {
    const nlohmann::ordered_json& doc = messageDocument();
    if (doc.is_object() && doc.contains("done") && doc["done"].is_object())
      return doc["done"].value("text", std::string());
    return std::string();
  }();
  return text;
}
const std::string& messageTitle(int frame) { return message(frame).title; }

void registerMessageOverlay(Stage& stage, Context& ctx) {
  stage.registerBehaviour("MessageOverlay",
                          [&my = ctx.my()](Clip& c) { return std::make_unique<MessageOverlay>(c, my); });
  stage.registerBehaviour("Symbol179copy3_424",
                          [&ctx](Clip& c) { return std::make_unique<CloseControl>(c, ctx); });
}

}  // namespace er
