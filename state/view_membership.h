#pragma once
// Which views of each zoom board a record's progress opens. A view joins its board's list at the start or
// when the content that adds it is done, and leaves it when the content that retires it is done; the
// record's flags say both, so a list that a damaged save lost is rebuilt from them.
#include <set>
#include <string_view>

#include "state/my_var.h"

namespace er {

// Makes each membership list the save did not give (its key missing or refused, so the new game's list
// stands in) a list the record's progress can have left: the new game's list when it is one, else the
// list rebuilt from the flags. A list the save gave keeps what it holds and its order, which views it
// holds being the save's own word, and gains each view the progress opens that it lacks.
void membershipFollowsProgress(MyVarFields& record, const std::set<std::string_view>& keysNotTaken);

}  // namespace er
