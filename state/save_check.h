#pragma once
// What a stored game may hold. A save is outside input: a file edited by hand, damaged on the device or
// written by another program must neither crash the game nor lead it into a state the world cannot reach
// (an id outside 1 to 63 in the strip, a view no board has, a counter that overflows when it counts on).
// Each key is checked where it is read, and the decision is made per key by what loses least of a real
// player's progress: only the scene decides whether a save can be continued at all; any other key that
// breaks its rule leaves its field at the default, and a list keeps the entries that are sound. Keys that
// each pass their rule may still disagree with one another: after the per-key load, the rules between
// fields that every game keeps are restored from the fields that decide them.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/store.h"
#include "runtime/value.h"
#include "state/my_var.h"

namespace er {

// Why the stored game cannot be continued; nullopt when it can, or when it holds no scene at all (then
// there is nothing to continue and nothing to keep aside).
std::optional<std::string> unusableSave(const Store& store);

// The value a field may take from a stored one: the value itself, a repaired list (entries out of range or
// repeated dropped), or nullopt to leave the field as it is. Keys without a rule pass unchanged; the
// field's own kind check still applies.
std::optional<Value> admittedValue(std::string_view key, const Value& stored);

// Restores the rules between the record's fields from the fields that decide them (an item held or spent
// has been taken; the count of a counted item is its pieces in hand, and its icon is in the strip exactly
// while it has some; a board's list the save did not give holds the views the progress opens).
// `keysNotTaken` names the keys the load left at their default (missing, refused or of the wrong kind).
// Returns why the record has no consistent reading at all (an item held and spent, one taken and neither
// held nor spent, more pieces placed than taken), nullopt once it has one.
std::optional<std::string> restoreCrossFieldRules(MyVarFields& record,
                                                  const std::set<std::string_view>& keysNotTaken = {});

// The scene a stored "lastFrame" names, 0 when it names none.
int storedScene(const Value& lastFrame);

}  // namespace er
