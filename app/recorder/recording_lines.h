#pragma once
// The lines a recording begins and ends with: what the host was like when the game started (its services'
// support, the save it held, the network), and the state the game ended in as the driver's expectations.
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/platform.h"
#include "runtime/value.h"

namespace er {

// A value as the right side of an expectation reads it back: texts quoted, numbers exact.
std::string scriptLiteral(const Value& v);

// A whole store as one line of JSON, its keys in their order; "" when it holds nothing.
std::string storeJson(const Store& store);

// The first lines: the doubles set to answer only as the host's services did (the recording says each
// answer), each service's support as the host gave it, the save the game starts on, then a fresh launch
// on those; the network's state when it is down. Read before the game opens its store.
std::vector<std::string> recordingHeader(const Platform& host, const std::string& title);

// The last lines: the screen, the open view, the strip's order, every field of the state record, the
// clocks and the score, as expectations of the replay.
std::vector<std::string> finalStateLines(Session& session);

}  // namespace er
