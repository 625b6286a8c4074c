#include "state/view_membership.h"

#include <algorithm>

#include "state/view_membership_table.h"

namespace er {
namespace {

using membership::kLists;
using membership::kRows;

bool done(const MyVarFields& r, const ProgressFlag& f) {
  if (f.list == &MyVarFields::PuzzleArr) return at(r.PuzzleArr, f.entry) == Value("Done");
  return isDone(r.*f.list, f.entry);
}

bool added(const MyVarFields& r, const ViewMembershipRow& row) {
  return !row.addedBy.list || done(r, row.addedBy);
}

bool retired(const MyVarFields& r, const ViewMembershipRow& row) {
  return std::all_of(row.retiredWhen.begin(), row.retiredWhen.end(),
                     [&](const ProgressFlag& f) { return !f.list || done(r, f); });
}

bool mustBeMember(const MyVarFields& r, const ViewMembershipRow& row) {
  return added(r, row) && !retired(r, row);
}

bool mayBeMember(const MyVarFields& r, const ViewMembershipRow& row) {
  return mustBeMember(r, row) || (row.mayStay && added(r, row));
}

const ViewMembershipRow* rowOf(List MyVarFields::*list, const Value& view) {
  for (const ViewMembershipRow& row : kRows)
    if (row.members == list && Value(row.view) == view) return &row;
  return nullptr;
}

bool holds(const List& members, int view) {
  return std::find(members.begin() + 1, members.end(), Value(view)) != members.end();
}

// Every member one the progress allows, every view the progress opens a member. The per-key check has
// already left each view at most once behind the placeholder.
bool followsProgress(const MyVarFields& r, List MyVarFields::*list) {
  const List& members = r.*list;
  for (size_t i = 1; i < members.size(); ++i) {
    const ViewMembershipRow* row = rowOf(list, members[i]);
    if (!row || !mayBeMember(r, *row)) return false;
  }
  for (const ViewMembershipRow& row : kRows)
    if (row.members == list && mustBeMember(r, row) && !holds(members, row.view)) return false;
  return true;
}

}  // namespace

void membershipFollowsProgress(MyVarFields& record, const std::set<std::string_view>& keysNotTaken) {
  for (const membership::BoardList& board : kLists) {
    List MyVarFields::*list = board.members;
    if (followsProgress(record, list)) continue;
    if (!keysNotTaken.contains(board.key)) {
      // The save's own list keeps what it holds and its order; only a view the progress opens that it
      // lost comes back, or that view would stay closed for good.
      List& members = record.*list;
      for (const ViewMembershipRow& row : kRows)
        if (row.members == list && mustBeMember(record, row) && !holds(members, row.view))
          members.push_back(Value(row.view));
      continue;
    }
    List rebuilt{Value("")};
    for (const ViewMembershipRow& row : kRows)
      if (row.members == list && mayBeMember(record, row)) rebuilt.push_back(Value(row.view));
    record.*list = std::move(rebuilt);
  }
}

}  // namespace er
