/*
 * Takes the session's current value for each key in the save store, and reports in key order how a
 * second such record departs from the first.
 */
#include "app/explore/saved_record.h"

namespace er::explore {

SavedRecord savedRecord(HeadlessApp& app) {
  SavedRecord record;
  for (const std::string& key : app.saveStore().keys())
    if (std::optional<Value> v = app.session().myVar().get(key)) record[key] = *v;
  return record;
}

std::string recordDifferences(const SavedRecord& saved, const SavedRecord& continued) {
  std::string differs;
  for (const auto& [key, was] : saved) {
    auto it = continued.find(key);
    std::string is = it == continued.end() ? "nothing" : it->second.toString();
    // The missing key is tested first, because the end iterator must not be dereferenced.
    if (it == continued.end() || !(was == it->second))
      differs += "\n  " + key + ": saved " + was.toString() + ", continued " + is;
  }
  return differs;
}

}  // namespace er::explore
