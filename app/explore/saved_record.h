#pragma once
// The game's state record as the store keeps it: every saved field with the value the game holds now.
// A continued game must hold the same record as the one that went away.
#include <map>
#include <string>

#include "app/driver/headless_app.h"
#include "runtime/value.h"

namespace er::explore {

using SavedRecord = std::map<std::string, Value>;

SavedRecord savedRecord(HeadlessApp& app);

// The fields that differ, one "\n  KEY: saved A, continued B" each; empty when none does.
std::string recordDifferences(const SavedRecord& saved, const SavedRecord& continued);

}  // namespace er::explore
