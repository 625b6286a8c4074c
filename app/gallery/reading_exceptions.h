#pragma once
// The faults the reading check lets pass, each with its reason. A row matches a fault line that holds
// both its clip (a class, as the fault names it: "(Class") and its rule's words. Each row waits for a
// picture being redrawn; it goes when the new picture reads cleanly.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace er {

struct ReadingException {
  std::string_view clip;
  std::string_view rule;
  std::string_view reason;
};

constexpr std::string_view kTooSmall = "px high";
// The words on an item's tile, met by the label of the selected item's name that replaces them.
constexpr std::string_view kUnderTheName = "(ItemName";
constexpr std::string_view kIconWords = "icons drawn with their names in words, redrawn without them";

inline constexpr std::array kReadingExceptions{
    ReadingException{"(Icon", kTooSmall, kIconWords},
    ReadingException{"(Icon", kUnderTheName, kIconWords},
    ReadingException{"(Dial_Symbol69_83", kTooSmall, "the five dials' face, redrawn as a lock"},
    ReadingException{"(Clue_Symbol69_83", kTooSmall, "the five dials' clue, redrawn as a thing of its room"},
    ReadingException{"(Dial_Symbol81_862", kTooSmall, "the four dials' face, redrawn as a lock"},
    ReadingException{"(Clue_Symbol81_862", kTooSmall, "the four dials' clue, redrawn as a thing of its room"},
    ReadingException{"(Pages_Symbol50_304", kTooSmall, "the journal's pages, redrawn as a journal"},
    ReadingException{"(Ways_Symbol91_935", kTooSmall, "the token path's face, redrawn as a maze"},
};

inline bool excused(const std::string& fault) {
  return std::any_of(kReadingExceptions.begin(), kReadingExceptions.end(), [&](const ReadingException& e) {
    return fault.find(e.clip) != std::string::npos && fault.find(e.rule) != std::string::npos;
  });
}

}  // namespace er
