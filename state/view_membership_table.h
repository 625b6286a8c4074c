#pragma once
// For each view that can ever be a member of its board's list: the flag whose being done adds it (none:
// a member from the start) and the flags whose being done all together retire it. Rows of a list stand
// in the order the game's lists hold them, the start members first, so a rebuilt list reads like a
// played one.
#include <array>
#include <string_view>

#include "state/my_var.h"

namespace er {

// One entry of a flag list; a PuzzleArr entry is done once it reads "Done", any other once it is 0.
struct ProgressFlag {
  List MyVarFields::*list = nullptr;  // nullptr: no flag
  int entry = 0;
};

struct ViewMembershipRow {
  List MyVarFields::*members;
  int view;
  ProgressFlag addedBy;
  std::array<ProgressFlag, 4> retiredWhen;
  // The retiring test runs only at some of the flags, so once all are done the view may have stayed;
  // a rebuilt list keeps it, the reading a play in the usual order leaves.
  bool mayStay = false;
};

namespace membership {
constexpr ProgressFlag obj(int e) { return {&MyVarFields::ObjArr, e}; }
constexpr ProgressFlag hit(int e) { return {&MyVarFields::HitArr, e}; }
constexpr ProgressFlag solved(int e) { return {&MyVarFields::PuzzleArr, e}; }
constexpr ProgressFlag white(int e) { return {&MyVarFields::WhiteArr, e}; }
constexpr ProgressFlag black(int e) { return {&MyVarFields::BlackArr, e}; }
inline constexpr ViewMembershipRow kRows[] = {
    {&MyVarFields::MArr1, 4, {}, {obj(20)}},
    // Item 45 taken in the ninth room instead leaves it for good.
    {&MyVarFields::MArr1, 6, {}, {obj(45)}, true},
    {&MyVarFields::MArr1, 13, {}, {obj(46)}},
    {&MyVarFields::MArr1, 14, {}, {obj(9), obj(10)}},
    {&MyVarFields::MArr1, 15, {}, {obj(56)}},
    {&MyVarFields::MArr1, 16, {}, {white(3)}},
    {&MyVarFields::MArr1, 17, {}, {obj(47)}},
    {&MyVarFields::MArr1, 20, {}, {hit(61)}},
    {&MyVarFields::MArr1, 9, hit(52), {hit(24)}},
    {&MyVarFields::MArr1, 10, hit(24), {solved(8)}},
    {&MyVarFields::MArr1, 11, hit(24), {obj(4)}},
    {&MyVarFields::MArr1, 12, hit(24), {obj(54)}},
    {&MyVarFields::MArr1, 21, hit(24), {obj(53)}},
    {&MyVarFields::MArr1, 3, hit(24), {obj(6)}},
    {&MyVarFields::MArr1, 2, hit(55), {obj(2)}},
    {&MyVarFields::MArr2, 3, hit(56), {solved(2)}},
    {&MyVarFields::MArr2, 4, hit(56), {obj(12), black(1), black(2), black(3)}},
    {&MyVarFields::MArr2, 5, hit(56), {obj(24)}},
    {&MyVarFields::MArr2, 6, hit(56), {obj(15), obj(16), obj(26)}},
    {&MyVarFields::MArr2, 9, hit(56), {solved(5)}},
    {&MyVarFields::MArr2, 10, hit(56), {obj(23), obj(25), obj(27)}},
    {&MyVarFields::MArr2, 11, hit(56), {obj(13)}},
    {&MyVarFields::MArr2, 12, hit(56), {obj(17), obj(18), obj(19), obj(37)}},
    {&MyVarFields::MArr3, 1, {}, {hit(7), hit(30), hit(31), hit(8)}},
    {&MyVarFields::MArr4, 1, {}, {obj(36)}},
    {&MyVarFields::MArr5, 1, solved(3), {obj(34)}},
    {&MyVarFields::MArr6, 1, {}, {obj(32)}},
    {&MyVarFields::MArr6, 2, {}, {obj(35)}},
    {&MyVarFields::MArr6, 3, {}, {solved(7), obj(39), obj(40)}},
    {&MyVarFields::MArr8, 1, {}, {obj(41)}},
    {&MyVarFields::MArr8, 2, {}, {obj(43)}},
    {&MyVarFields::MArr8, 3, {}, {white(9)}},
    {&MyVarFields::MArr9, 1, {}, {obj(7), obj(8)}},
    // Tested only at its own two pickups, which a play usually takes before the two uses are done.
    {&MyVarFields::MArr9, 2, {}, {obj(42), obj(51), hit(56), hit(20)}, true},
    {&MyVarFields::MArr9, 3, {}, {obj(52)}},
    {&MyVarFields::MArr9, 4, {}, {obj(1)}},
    {&MyVarFields::MArr10, 1, {}, {solved(1)}},
    {&MyVarFields::MArr10, 2, {}, {obj(28), white(1), white(2)}},
    {&MyVarFields::MArr10, 3, {}, {obj(11), obj(60)}},
    {&MyVarFields::MArr10, 4, {}, {obj(31)}},
};

struct BoardList {
  std::string_view key;
  List MyVarFields::*members;
};

// The lists the rows cover; MArr7 belongs to no board.
inline constexpr BoardList kLists[] = {
    {"MArr1", &MyVarFields::MArr1}, {"MArr2", &MyVarFields::MArr2}, {"MArr3", &MyVarFields::MArr3},
    {"MArr4", &MyVarFields::MArr4}, {"MArr5", &MyVarFields::MArr5}, {"MArr6", &MyVarFields::MArr6},
    {"MArr8", &MyVarFields::MArr8}, {"MArr9", &MyVarFields::MArr9}, {"MArr10", &MyVarFields::MArr10},
};

}  // namespace membership
}  // namespace er
