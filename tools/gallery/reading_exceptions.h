#pragma once
// The faults the reading check lets pass, each with its reason. A row matches a fault line that holds
// both its clip (a class, as the fault names it: "(Class") and its rule's words or the other clip's class.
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

inline constexpr std::array kReadingExceptions{
    ReadingException{
        "(ItemName", "(CloseupOverlay",
        "an item open in its close-up: the veil dims its label's end, and the card's title names it"},
};

inline bool excused(const std::string& fault) {
  return std::any_of(kReadingExceptions.begin(), kReadingExceptions.end(), [&](const ReadingException& e) {
    return fault.find(e.clip) != std::string::npos && fault.find(e.rule) != std::string::npos;
  });
}

}  // namespace er
