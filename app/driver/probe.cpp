// What the left side of an expectation reads from the running game.
#include "app/driver/clip_path.h"
#include "app/driver/driver.h"
#include "shell/ads.h"

namespace er {

namespace {

// FIELD[I] and FIELD.length applied to the value of FIELD.
void shape(const Probe& p, Value v, std::optional<Value>* out, std::string* error) {
  // An index wins over a length. On a mismatch only the error is set, and the value left empty is
  // what marks the reading as failed.
  if (p.index) {
    if (!v.isList()) {
      *error = p.text + ": not a list (it is " + v.toString() + ")";
      return;
    }
    *out = at(v.list(), *p.index);
    return;
  }
  if (p.length) {
    if (v.isList())
      *out = Value(static_cast<double>(v.list().size()));
    else if (v.isText())
      *out = Value(static_cast<double>(v.text().size()));
    else
      *error = p.text + ": neither a list nor a text (it is " + v.toString() + ")";
    return;
  }
  *out = std::move(v);
}

}  // namespace

// A reading succeeded when r.value is set, even to an empty Value; check() looks at that and not
// at the error text.
Driver::Reading Driver::read(const Probe& p) {
  Reading r;
  // For owners whose lookup can come back empty: an unknown name becomes an error, anything else
  // goes through shape(), so a field holding [4, 7] read with length gives 2.
  auto field = [&](std::optional<Value> v, const char* owner) {
    if (!v)
      r.error = std::string(owner) + " has no field \"" + p.name + "\"";
    else
      shape(p, std::move(*v), &r.value, &r.error);
  };
  switch (p.source) {
    case Probe::Source::Clip:
      return readClip(p);
    case Probe::Source::MyVar:
      field(session().myVar().get(p.name), "MyVar");
      break;
    case Probe::Source::Ads:
      field(session().context().readField(p.name), "Ads");
      break;
    case Probe::Source::Store: {
      Store& store = app_->saveStore();
      // Plain "size" is the number of entries. With an index or a length it means the entry stored
      // under the key "size".
      if (p.name == "size" && !p.index && !p.length)
        r.value = Value(static_cast<double>(store.size()));
      else
        shape(p, store.read(p.name), &r.value, &r.error);
      break;
    }
    // Given as text, not as a boolean, so it compares with the literals open and closed.
    case Probe::Source::Gate:
      r.value = Value(session().context().gateOpen() ? "open" : "closed");
      break;
    case Probe::Source::Sound: {
      const MemorySound& sound = doubles().sound;
      // Any name other than "last" and "count" reads the music.
      if (p.name == "last")
        r.value = Value(sound.lastEffect());
      else if (p.name == "count")
        r.value = Value(sound.effectCount());
      else
        r.value = Value(sound.musicPlaying());
      break;
    }
    case Probe::Source::Url:
      r.value = Value(doubles().web.lastAddress());
      break;
    case Probe::Source::Service:
      r.value = Value(doubles().serviceLog.last());
      break;
    case Probe::Source::Speech:
      r.value = p.name == "last" ? Value(doubles().speech.last()) : Value(doubles().speech.count());
      break;
    case Probe::Source::Focus:
      // No focus is a valid reading, an empty Value, and not an error. A focused clip is named by
      // tapPathOf(), the same form key() logs.
      if (const Clip* f = session().context().keys().focused())
        r.value = Value(tapPathOf(*f));
      else
        r.value = Value();
      break;
  }
  return r;
}

// Reads a clip's own properties; p.index and p.length are not applied here. A malformed path is an
// error even for onstage.
Driver::Reading Driver::readClip(const Probe& p) {
  Reading r;
  ClipLookup found = findClip(session().stage().root(), p.path);
  if (!found.clip) {
    // Being absent is an answer for .onstage and an error for everything else.
    if (p.name == "onstage" && !found.malformed)
      r.value = Value(false);
    else
      r.error = found.missing;
    return r;
  }
  const Clip& c = *found.clip;
  if (p.name == "frame")
    r.value = Value(c.currentFrame());
  else if (p.name == "label")
    r.value = Value(c.currentLabel());
  else if (p.name == "visible")
    r.value = Value(c.visible);
  else if (p.name == "alpha")
    r.value = Value(c.alpha);
  else if (p.name == "x")
    r.value = Value(c.x);
  else if (p.name == "y")
    r.value = Value(c.y);
  else if (p.name == "text")
    r.value = Value(c.text);
  else if (p.name == "onstage")
    r.value = Value(c.onStage());
  else if (p.name == "button")
    r.value = Value(c.buttonMode);
  return r;
}

// True only when the left side could be read and the comparison holds. `found` may be null, and it
// is left untouched on success.
bool Driver::check(const Expectation& e, std::string* found) {
  Reading r = read(e.lhs);
  if (!r.value) {
    if (found) *found = r.error;
    return false;
  }
  std::string error;
  // Three outcomes: true, false, or no value when the two sides cannot be compared. The last
  // counts as a failure too, with the reason added in parentheses after the value that was read.
  std::optional<bool> ok = holds(*r.value, e.op, e.rhs, &error);
  if (ok && *ok) return true;
  if (found) *found = e.lhs.text + " is " + r.value->toString() + (ok ? "" : " (" + error + ")");
  return false;
}

}  // namespace er
