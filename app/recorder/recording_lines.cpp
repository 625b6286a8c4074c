#include "app/recorder/recording_lines.h"

#include <algorithm>

#include "app/recorder/recorder.h"
#include "runtime/backends/file/value_json.h"
#include "services/house/house_rating.h"
#include "shell/context.h"

namespace er {

namespace {

// The root's fields a replay must reach as well: the clocks, the score and the phase of the game.
constexpr const char* kRootFields[] = {"timerunss",     "timeCnt",       "score",        "gameStatus",
                                       "gametimeStart", "gametimePause", "timedeactive", "once"};

bool online(const Network& network) {
  if (!network.supported()) return true;
  for (const NetworkInterface& i : network.interfaces())
    if (i.active) return true;
  return false;
}

// Fields of the record that follow the app's place on the device or this launch, not the player's
// progress: a continue starts them again, so a replay killed and continued (--kill-every) differs there.
constexpr std::string_view kNotProgress[] = {"gamedeactive",  "monopen",     "monVal",    "Hint_clicked",
                                             "screenDismiss", "yes_Clicked", "no_Clicked"};

bool isProgress(std::string_view name) {
  return std::find(std::begin(kNotProgress), std::end(kNotProgress), name) == std::end(kNotProgress);
}

}  // namespace

std::string scriptLiteral(const Value& v) {
  if (v.isNumber()) return exactNumber(v.number());
  if (v.isText()) {
    std::string s = "\"";
    for (char c : v.text()) {
      if (c == '"' || c == '\\') s += '\\';
      s += c;
    }
    return s + "\"";
  }
  if (v.isList()) {
    std::string s = "[";
    for (size_t i = 0; i < v.list().size(); ++i) s += (i ? ", " : "") + scriptLiteral(v.list()[i]);
    return s + "]";
  }
  return v.toString();  // none, true, false
}

std::string storeJson(const Store& store) {
  std::vector<std::string> keys = store.keys();
  if (keys.empty()) return "";
  Json doc = Json::object();
  for (const std::string& key : keys) doc[key] = toJson(store.read(key));
  // Text that is not valid UTF-8 is written with replacement characters, as the store's own file is.
  return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> recordingHeader(const Platform& host, const std::string& title) {
  std::vector<std::string> lines{"# " + title, "# replay: elevenrooms --headless --script FILE",
                                 "service ads answers off", "service video answers off"};
  auto support = [&](const char* name, bool on) {
    lines.push_back(std::string("service ") + name + (on ? " supported" : " unsupported"));
  };
  support("ads", host.adService.supported());
  support("video", host.video.supported());
  support("rating", host.rating.supported());
  // The services' lines started the app; the save is laid out for the launch the recording plays.
  lines.push_back("kill");
  if (std::string save = storeJson(host.stores.open(kSaveStoreName)); !save.empty())
    lines.push_back("store-seed " + save);
  // The house's prompt decides from these when to ask; the replay hears its answers instead.
  if (std::string counters = storeJson(host.stores.open(HouseRatingService::kStoreName)); !counters.empty())
    lines.push_back("# the rating prompt's counters: " + counters);
  lines.push_back("relaunch");
  if (!online(host.network)) lines.push_back("network off");
  return lines;
}

std::vector<std::string> finalStateLines(Session& session) {
  std::vector<std::string> lines{"# the state the game reached"};
  Context& game = session.context();
  lines.push_back("expect root.label == " + scriptLiteral(Value(session.stage().root().currentLabel())));
  lines.push_back(std::string("expect gate == ") + (game.gateOpen() ? "open" : "closed"));
  for (std::string_view name : MyVar::names())
    if (std::optional<Value> v = session.myVar().get(name); v && isProgress(name))
      lines.push_back("expect MyVar." + std::string(name) + " == " + scriptLiteral(*v));
  for (const char* name : kRootFields)
    if (std::optional<Value> v = game.readField(name))
      lines.push_back("expect Ads." + std::string(name) + " == " + scriptLiteral(*v));
  return lines;
}

}  // namespace er
