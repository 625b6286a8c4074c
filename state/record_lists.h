#pragma once
// Builders for the default content of the record's lists. Index 0 of a flag list is the placeholder ""
// and never counts as a flag; the flags start at index 1.
#include <cstddef>

#include "runtime/value.h"

namespace er {

// "" followed by `count` pending flags, each 1.
inline List flagList(int count) {
  List l{Value("")};
  l.resize(static_cast<size_t>(count) + 1, Value(1));
  return l;
}

// "" followed by entries 1..count, each holding its own index: pending, but not 1.
inline List indexList(int count) {
  List l{Value("")};
  for (int k = 1; k <= count; ++k) l.push_back(Value(k));
  return l;
}

// "" followed by the given entries.
template <size_t N>
List entryList(const int (&entries)[N]) {
  List l{Value("")};
  for (int e : entries) l.push_back(Value(e));
  return l;
}

}  // namespace er

namespace er {

// Makes `view` a member of a board's list. A save may already hold a view its progress has not added
// yet; a second entry would outlive the retiring of the first.
inline void joinView(List& members, int view) {
  for (size_t i = 1; i < members.size(); ++i)
    if (members[i] == Value(view)) return;
  members.push_back(Value(view));
}

}  // namespace er
