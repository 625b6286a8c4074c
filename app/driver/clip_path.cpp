/*
 * Resolves the paths scripts write into clips, and turns clips back into such paths. findClip
 * expands the item form, picks a starting clip from the first part, then steps down child by
 * child. A failed lookup carries a null clip and a message, with a flag that separates a badly
 * written path from a clip that is not there.
 */
#include "app/driver/clip_path.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace er {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Empty parts are kept, so "a..b" gives three and findClip can refuse the middle one; even an
// empty text gives one part, so parts[0] exists.
std::vector<std::string_view> splitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = s.find('.', start);
    parts.push_back(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

ClipLookup malformed(std::string message) { return {nullptr, std::move(message), true}; }

// The clip goes in before its children, which gives the pre-order that the N in @Class#N counts.
void collectOfClass(Clip& c, std::string_view cls, std::vector<Clip*>& out) {
  if (c.className() == cls) out.push_back(&c);
  for (const ClipPtr& k : c.children()) collectOfClass(*k, cls, out);
}

// "@Class" or "@Class#N".
ClipLookup findByClass(Clip& root, std::string_view head) {
  std::string_view cls = head.substr(1);
  size_t nth = 1;
  if (size_t hash = cls.find('#'); hash != std::string_view::npos) {
    std::string_view count = cls.substr(hash + 1);
    // Read without exceptions: a count past any number of clips is an error of the line, not an abort.
    auto [end, err] = std::from_chars(count.data(), count.data() + count.size(), nth);
    // from_chars leaves nth at 1 when the number overflows, so err has to be checked; zero is
    // refused because found[nth - 1] below would wrap around.
    if (!allDigits(count) || err != std::errc() || end != count.data() + count.size() || nth == 0)
      return malformed("@Class#N needs a count of 1 or more, found \"" + std::string(head) + "\"");
    cls = cls.substr(0, hash);
  }
  if (cls.empty()) return malformed("@ needs a class name");
  std::vector<Clip*> found;
  collectOfClass(root, cls, found);
  if (found.size() >= nth) return {found[nth - 1], "", false};
  if (found.empty()) return {nullptr, "no clip of class " + std::string(cls) + " on stage", false};
  return {nullptr,
          "only " + std::to_string(found.size()) + " clip" + (found.size() == 1 ? "" : "s") + " of class " +
              std::string(cls) + " on stage",
          false};
}

}  // namespace

ClipLookup findClip(Clip& root, std::string_view path) {
  path = trim(path);
  if (path.empty()) return malformed("an empty path");

  // Declared out here because, for the item form, path and later the parts are views into its
  // text.
  std::string expanded;
  if (path.substr(0, 5) == "item " || path == "item") {
    std::string_view rest = trim(path.substr(4));
    size_t end = rest.find('.');
    std::string_view number = rest.substr(0, end);
    if (!allDigits(number))
      return malformed("item needs an item number, found \"" + std::string(path) + "\"");
    // "item 5.a" becomes "pannals.content.md5.a" and is then walked like any other path.
    expanded = "pannals.content.md" + std::string(number);
    if (end != std::string_view::npos) expanded += rest.substr(end);
    path = expanded;
  }

  std::vector<std::string_view> parts = splitDots(path);
  Clip* at = &root;
  size_t first = 0;
  if (parts[0] == "root") {
    first = 1;
  } else if (parts[0].front() == '@') {
    ClipLookup head = findByClass(root, parts[0]);
    if (!head.clip) return head;
    at = head.clip;
    first = 1;
  }
  for (size_t i = first; i < parts.size(); ++i) {
    if (parts[i].empty()) return malformed("an empty name in \"" + std::string(path) + "\"");
    Clip* next = at->child(parts[i]);
    // The message names the last clip reached, which shows where the walk stopped.
    if (!next) return {nullptr, pathOf(*at) + " has no child \"" + std::string(parts[i]) + "\"", false};
    at = next;
  }
  return {at, "", false};
}

std::string pathOf(const Clip& clip) {
  std::string path = clip.name();
  for (const Clip* p = clip.parent(); p; p = p->parent()) path = p->name() + "." + path;
  return path;
}

std::string tapPathOf(const Clip& clip) {
  std::string path = pathOf(clip);
  const std::string root = "root.", icon = "root.pannals.content.md";
  // Tested before the plain root case, which would match too. What follows must be digits alone:
  // "root.pannals.content.md5" gives "item 5", while "root.pannals.content.md5.a" gives
  // "pannals.content.md5.a".
  if (path.starts_with(icon) && allDigits(std::string_view(path).substr(icon.size())))
    return "item " + path.substr(icon.size());
  if (path.starts_with(root)) return path.substr(root.size());
  return path;
}

}  // namespace er
