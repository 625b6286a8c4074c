// The message overlay: one clip on the root that never plays; each frame 2..38 fills the card's
// fields with its message, and the close control jumps it back to the empty frame 1.
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "content/hints.h"
#include "shell/ads.h"

namespace er {

const std::map<std::string, std::string>& embeddedAssets();

namespace {

struct Message {
  std::string title, text;
};

// messages.json: {"panel1": {"<frame>": {"title": "...", "text": "..."}, ...}}
const std::map<int, Message>& messages() {
  static const std::map<int, Message> table = [] {
    std::map<int, Message> out;
    auto& assets = embeddedAssets();
    auto it = assets.find("messages.json");
    if (it == assets.end()) {
      std::cerr << "elevenrooms: the message texts are missing from this build\n";
      return out;
    }
    auto doc = nlohmann::json::parse(it->second, nullptr, false);
    if (doc.is_discarded() || !doc.contains("panel1") || !doc["panel1"].is_object()) {
      std::cerr << "elevenrooms: messages.json holds no panel1 messages\n";
      return out;
    }
    for (auto& [key, m] : doc["panel1"].items())
      out[std::stoi(key)] = {m.value("title", std::string()), m.value("text", std::string())};
    return out;
  }();
  return table;
}

const Message& message(int frame) {
  static const Message none;
  auto it = messages().find(frame);
  return it == messages().end() ? none : it->second;
}

class MessageOverlay : public Behaviour {
 public:
  explicit MessageOverlay(Clip& clip) {
    clip.setScript(kNoMessage, [&clip] { clip.stop(); });
    for (int f = kNoMessage + 1; f <= kLastMessage; ++f) {
      clip.setScript(f, [&clip, f] {
        clip.stop();
        clip.get("title").text = message(f).title;
        clip.get("msg").text = message(f).text;
      });
    }
  }
};

class CloseControl : public Behaviour {
 public:
  explicit CloseControl(Clip& clip) {
    clip.setScript(1, [&clip] {
      clip.buttonMode = true;
      clip.tabEnabled = false;
      clip.on("click", "mFun", [&clip] { showMessage(clip, kNoMessage); });
    });
  }
};

}  // namespace

void showMessage(const Clip& from, int frame) { adsOf(from).child("panel1").gotoAndStop(frame); }

const std::string& messageText(int frame) { return message(frame).text; }
const std::string& messageTitle(int frame) { return message(frame).title; }

void registerMessageOverlay(Stage& stage) {
  stage.registerBehaviour("MessageOverlay", [](Clip& c) { return std::make_unique<MessageOverlay>(c); });
  stage.registerBehaviour("Symbol179copy3_424", [](Clip& c) { return std::make_unique<CloseControl>(c); });
}

}  // namespace er
