/*
 * Plays a script line by line against the game and hands each screen to be shot to a callback. run
 * sends the gallery's own verbs to galleryLine and the other lines to the driver, stopping at the
 * first that fails. A fresh line has to come first, since it makes the driver that the rest work
 * on. galleryLine answers with an empty string for success or with the reason, which run prints
 * with the line number. With checkText_ set the sweeps run and the films are left undrawn; without
 * it, the reverse.
 */
#include "tools/gallery/gallery_script.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "app/driver/clip_path.h"
#include "app/driver/literal.h"
#include "app/session.h"
#include "content/hints.h"
#include "inventory/inventory.h"
#include "shell/ads.h"

namespace er {

namespace {

std::vector<std::string> wordsOf(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Takes digits only, so "-3" and "4x" give nothing. The limit of nine digits keeps std::stoi from
// throwing: 999999999 still fits a 32-bit int.
std::optional<int> whole(const std::string& w) {
  if (w.empty() || w.find_first_not_of("0123456789") != std::string::npos || w.size() > 9)
    return std::nullopt;
  return std::stoi(w);
}

// Every item's close-up the card can show, each with its own parts and hints.
void sweepCloseups(Session& s, const std::function<void(const std::string&)>& shoot) {
  // The clip is used without a test, so the script must have reached a screen that has the panel.
  // The frame it stood on is put back at the end, for the lines that follow.
  Clip& card = *findClip(s.stage().root(), "panel").clip;
  const int shown = card.currentFrame();
  for (int frame = 2; frame <= card.totalFrames(); ++frame) {
    card.gotoAndStop(frame);
    shoot("21_closeup_" + std::to_string(frame));
  }
  card.gotoAndStop(shown);
}

// Every message the card can show, each step of each hint, on the card over the view as it stands.
void sweepMessages(Session& s, const std::function<void(const std::string&)>& shoot) {
  Clip& panel = *findClip(s.stage().root(), "panel1").clip;
  for (int frame = kNoMessage + 1; frame <= kLastMessage; ++frame) {
    panel.gotoAndStop(frame);
    // The number at the end of a picture's name is the place in this list: with three steps, 0 to
    // 2 are the steps, 3 the whole message and 4 the text for nothing more.
    std::vector<std::string> texts = messageSteps(frame);
    texts.push_back(messageText(frame));
    texts.push_back(nothingMoreText());
    for (size_t i = 0; i < texts.size(); ++i) {
      panel.get("msg").text = texts[i];
      shoot("22_hint_message_" + std::to_string(frame) + "_" + std::to_string(i));
    }
  }
}

}  // namespace

GalleryScript::GalleryScript(std::filesystem::path out, bool checkText, Shoot shoot)
    : out_(std::move(out)), checkText_(checkText), shoot_(std::move(shoot)) {}

GalleryScript::~GalleryScript() = default;

// Serves both the script's plain lines and the tap inside open-view. It reports its own failure
// through err_, which run must have set, so run adds no message when it gives false.
bool GalleryScript::drive(const std::string& line) {
  if (!driver_) {
    *err_ << "line " << lineNo_ << ": " << line << "\n  error: no app yet: the script starts with fresh\n";
    return false;
  }
  return driver_->execute(line, lineNo_);
}

bool GalleryScript::run(std::istream& script, std::ostream& err) {
  err_ = &err;
  std::string line;
  for (lineNo_ = 1; std::getline(script, line); ++lineNo_) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    // The inner blanks of rest stay, as a literal given to set may hold some. With no argument the
    // search gives npos, and erase then leaves an empty string.
    rest.erase(0, rest.find_first_not_of(' '));
    if (verb.empty() || verb[0] == '#') continue;
    // Must name each verb that galleryLine handles: one left out here would go to the driver
    // instead.
    static const char* const kOwn[] = {"fresh", "shot",       "give",         "goto",      "play",
                                       "set",   "call",       "enter-afresh", "open-view", "sweep",
                                       "film",  "film-frame", "film-save"};
    bool own = false;
    for (const char* v : kOwn) own = own || verb == v;
    if (!own) {
      if (!drive(line)) return false;
      continue;
    }
    if (verb != "fresh" && !driver_) {
      err << "line " << lineNo_ << ": " << line << "\n  error: no app yet: the script starts with fresh\n";
      return false;
    }
    if (std::string problem = galleryLine(verb, rest); !problem.empty()) {
      err << "line " << lineNo_ << ": " << line << "\n  error: " << problem << "\n";
      return false;
    }
  }
  return true;
}

std::string GalleryScript::galleryLine(const std::string& verb, const std::string& rest) {
  std::vector<std::string> w = wordsOf(rest);
  if (verb == "fresh") {
    // The film was made on the old driver's stage, so it goes before that driver does; frames not
    // yet saved are lost.
    film_.reset();
    driver_ = std::make_unique<Driver>();
    driver_->setOutput(std::cout, *err_);
    return "";
  }
  if (!driver_->app()) return "the app has ended";
  Session& s = session();
  Stage& stage = s.stage();
  // The callback's answer is not looked at, so a bad shot does not stop the script. Gallery keeps
  // it in ok_ for the exit code.
  auto shoot = [&](const std::string& name) { return shoot_(s, driver_->app()->doubles().adService, name); };
  auto clip = [&](const std::string& path) -> Clip* { return findClip(stage.root(), path).clip; };

  if (verb == "shot") {
    if (w.size() != 1) return "usage: shot NAME";
    shoot(w[0]);
    return "";
  }
  if (verb == "give") {
    if (w.empty()) return "usage: give N ...";
    // Items are given as they are read: "give 3 x" has already given 3 when it fails at x.
    for (const std::string& id : w) {
      std::optional<int> n = whole(id);
      if (!n) return "an item number expected, found \"" + id + "\"";
      ClipPtr found = stage.create("OkButton", "found");
      stage.root().addChild(found);
      stage.pointerDown(500, 200);
      s.inventory().subtakeInv(*found, *n);
      s.advance(600);
    }
    return "";
  }
  if (verb == "goto" || verb == "play") {
    if (w.size() != 2) return "usage: " + verb + " PATH FRAME|LABEL";
    Clip* c = clip(w[0]);
    if (!c) return "no clip " + w[0];
    // A word of digits is taken as a frame number, anything else as a label, which only goto
    // accepts.
    std::optional<int> frame = whole(w[1]);
    if (verb == "play") {
      if (!frame) return "play takes a frame number";
      c->gotoAndPlay(*frame);
    } else if (frame) {
      c->gotoAndStop(*frame);
    } else {
      c->gotoAndStop(w[1]);
    }
    return "";
  }
  if (verb == "set") {
    size_t cut = rest.find(' ');
    std::string target = rest.substr(0, cut);
    std::string_view text =
        cut == std::string::npos ? std::string_view() : std::string_view(rest).substr(cut);
    if (!target.starts_with("MyVar.")) return "set changes a MyVar field";
    std::string field = target.substr(6);
    std::string error;
    std::optional<Value> v = parseLiteral(text, &error);
    if (!v) return error;
    size_t open = field.find('[');
    if (open == std::string::npos) return s.myVar().set(field, *v) ? "" : "no field " + field;
    // Cuts off both brackets: for "MArr1[2]" open is 5 and the size 8, so one character from 6 on
    // is left, "2".
    std::optional<int> index = whole(field.substr(open + 1, field.size() - open - 2));
    std::optional<Value> list = s.myVar().get(field.substr(0, open));
    if (!index || !list || !list->isList()) return "no list entry " + field;
    // A copy, so the changed entry reaches the record only when the whole list is set again below.
    List entries = list->list();
    put(entries, *index, *v);
    s.myVar().set(field.substr(0, open), Value(entries));
    return "";
  }
  if (verb == "call") {
    if (rest == "allremovedfuns")
      s.ads().allremovedfuns();
    else if (rest == "DisabledFunc")
      s.ads().DisabledFunc();
    else if (rest == "loopFun")
      s.inventory().loopFun();
    else
      return "call allremovedfuns|DisabledFunc|loopFun";
    return "";
  }
  if (verb == "enter-afresh" || verb == "open-view") {
    if (w.size() != (verb == "open-view" ? 3u : 1u))
      return "usage: enter-afresh SCENE | open-view SCENE MArrN K";
    const std::string& scene = w[0];
    if (verb == "open-view") {
      std::optional<int> k = whole(w[2]);
      // View K becomes the list's only view, behind an empty first entry, and this is done before
      // the scene is entered.
      if (!k || !s.myVar().set(w[1], Value(List{"", *k}))) return "a board's list and a view expected";
    }
    s.myVar().TopCount = 0;
    s.myVar().HitClip = false;
    // Leaves for another scene first, so that the scene is truly entered even when the game
    // already stands in it; f1 itself is reached by way of main.
    stage.root().gotoAndStop(scene == "f1" ? "main" : "f1");
    stage.root().gotoAndStop(scene);
    s.advance(100);
    if (verb == "open-view") {
      if (!drive("tap board.d" + w[2])) return "the view's zoom cannot be tapped";
      s.advance(500);
    }
    return "";
  }
  if (verb == "sweep") {
    if (!checkText_) return "";
    if (rest == "closeups")
      sweepCloseups(s, shoot);
    else if (rest == "messages")
      sweepMessages(s, shoot);
    else
      return "sweep closeups|messages";
    return "";
  }
  // The films are pictures only: the reading check plays their steps and draws nothing.
  if (verb == "film") {
    // Text that is no number gives 0 here and is refused by the same range test as a bad scale.
    double scale = w.size() == 1 ? std::strtod(w[0].c_str(), nullptr) : 0;
    if (scale <= 0 || scale > 1) return "usage: film SCALE (above 0, at most 1)";
    if (!checkText_) film_ = std::make_unique<MovingPicture>(stage, scale);
    return "";
  }
  if (verb == "film-frame") {
    std::optional<int> ms = w.size() == 1 ? whole(w[0]) : std::nullopt;
    if (!ms) return "usage: film-frame MS";
    // The reading check leaves before the test for a film, because the film line made none; the
    // argument is still checked in both modes.
    if (checkText_) return "";
    if (!film_) return "no film: film SCALE first";
    film_->capture(*ms);
    return "";
  }
  if (verb == "film-save") {
    if (w.size() != 1) return "usage: film-save NAME";
    if (checkText_) return "";
    if (!film_) return "no film: film SCALE first";
    std::string error;
    auto path = out_ / (w[0] + ".png");
    if (!film_->write(path.string(), &error)) return error;
    std::cout << path.string() << "\n";
    film_.reset();
    return "";
  }
  // Reached only by a verb that run lists as its own but that has no branch above.
  return "unknown gallery line";
}

}  // namespace er
