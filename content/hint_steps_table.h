#pragma once
// What each hint button's place asks of the player, step by step, read from the record the game keeps.
// A hint shows the text of its first step not yet done; once all of them are done it speaks for the
// other hints of the same place; once the whole place is done it says there is nothing more to do.
// The step texts live with the messages (assets/messages.json, "steps" of each frame), in this order.
#include <initializer_list>
#include <span>

namespace er {

// One flag of the record. A step is done once every one of its flags is.
struct HintFlag {
  enum Kind { kTaken, kUsed, kOpened, kSolved, kWhiteSet, kBlackSet } kind;
  int index;  // ObjArr / HitArr / openArr / PuzzleArr / WhiteArr / BlackArr entry
};

struct HintPlace {
  int message;       // the frame of panel1 the hint button opens
  const char* what;  // the place, in the player's words
  // Lists held in the constant table itself: nothing of it is built when the game starts.
  std::initializer_list<std::initializer_list<HintFlag>> steps;  // in the order a player meets them
  std::initializer_list<int> sharedWith{};  // the other hints of the same place, by message frame
};

namespace hint_flags {
constexpr HintFlag taken(int item) { return {HintFlag::kTaken, item}; }
constexpr HintFlag used(int item) { return {HintFlag::kUsed, item}; }
constexpr HintFlag opened(int entry) { return {HintFlag::kOpened, entry}; }
constexpr HintFlag solved(int puzzle) { return {HintFlag::kSolved, puzzle}; }
constexpr HintFlag whiteSet(int piece) { return {HintFlag::kWhiteSet, piece}; }
constexpr HintFlag blackSet(int piece) { return {HintFlag::kBlackSet, piece}; }
}  // namespace hint_flags

inline std::span<const HintPlace> hintPlaces() {
  using namespace hint_flags;
  static constexpr HintPlace table[]{
      // The wall shelf of the hall: the game board, the keyhole of the painting, the seals' stone.
      {.message = 2, .what = "the hall's wall shelf", .steps = {{taken(59)}, {used(48)}}, .sharedWith = {18}},
      {.message = 18,
       .what = "the seal plate on the hall's wall shelf",
       .steps = {{used(10), used(17), used(18), used(19)}, {taken(20)}},
       .sharedWith = {2}},
      // The map of the study: the gem beside it, the lock behind it and what the lock gives.
      {.message = 3, .what = "the study's map", .steps = {{taken(30)}, {used(1)}, {taken(7), taken(8)}}},
      // The front door: oil, then the key the player makes.
      {.message = 4, .what = "the front door", .steps = {{used(39)}, {used(61)}}, .sharedWith = {5}},
      {.message = 5, .what = "the front door", .steps = {{used(61)}}, .sharedWith = {4}},
      // The drawers of the hall.
      {.message = 6, .what = "the hall's drawers", .steps = {{taken(9)}, {used(52)}, {used(2)}, {taken(10)}}},
      // The glass cabinet of the hall.
      {.message = 7, .what = "the hall's glass cabinet", .steps = {{used(41)}, {taken(4)}}},
      // The strongbox: water three times, then the ring.
      {.message = 8,
       .what = "the hall's strongbox",
       .steps = {{opened(5), opened(6), opened(7)}, {taken(46)}}},
      // The button box.
      {.message = 9, .what = "the hall's button box", .steps = {{used(46)}, {solved(8)}}},
      // The chest of the hall.
      {.message = 10, .what = "the hall's chest", .steps = {{used(5)}, {taken(6)}}},
      // The tile cabinet: the screwdriver, the two tiles, the picture, the prize.
      {.message = 11,
       .what = "the hall's tile cabinet",
       .steps = {{taken(5)}, {used(6), used(53)}, {solved(7)}, {taken(54)}}},
      // The iron safe.
      {.message = 12, .what = "the hall's iron safe", .steps = {{used(24)}}},
      // The attic's shelf with the triangle puzzle.
      {.message = 13,
       .what = "the attic's shelf with the triangle puzzle",
       .steps = {{taken(49)}, {used(49)}, {solved(5)}, {taken(31)}}},
      // The library's lockbox: the matches in the tray, the magnet lock, the brush and the candle.
      {.message = 14,
       .what = "the library's lockbox",
       .steps = {{taken(26)}, {used(43)}, {taken(15), taken(16)}}},
      // The library's cupboard: the lamp and the loose holder (both also answer a wrong tap), the glass
      // cutter.
      {.message = 15,
       .what = "the lamp in the library's cupboard",
       .steps = {{used(26)}, {taken(27)}, {taken(23)}},
       .sharedWith = {16}},
      {.message = 16,
       .what = "the loose holder in the library's cupboard",
       .steps = {{used(13)}, {taken(25)}},
       .sharedWith = {15}},
      // The library's small safe.
      {.message = 17, .what = "the library's small safe", .steps = {{used(12)}, {taken(13)}}},
      // The library's glass cabinet.
      {.message = 19, .what = "the library's glass cabinet", .steps = {{used(23)}, {taken(24)}}},
      // The landscape of the gallery: four gems.
      {.message = 20, .what = "the gallery's landscape", .steps = {{used(7), used(30), used(31), used(8)}}},
      // The chapel's painting.
      {.message = 21, .what = "the chapel's painting", .steps = {{used(20)}, {taken(32)}}},
      // The observatory's star box: the token, its path, the prize.
      {.message = 22, .what = "the observatory's star box", .steps = {{used(33)}, {solved(4)}, {taken(34)}}},
      // The chapel's alms box.
      {.message = 23, .what = "the chapel's alms box", .steps = {{used(27)}, {taken(35)}}},
      // The cellar's five places, in their order.
      {.message = 24,
       .what = "the cellar's five places",
       .steps = {{used(34)}, {used(37)}, {used(16)}, {used(35)}, {used(38)}}},
      // The workshop's toolbox and floor safe.
      {.message = 25, .what = "the workshop's toolbox", .steps = {{used(28)}, {taken(41)}}},
      {.message = 26, .what = "the workshop's floor safe", .steps = {{used(42)}, {taken(43)}}},
      // The workshop's bench drawers: the brush, three white stones, the shell.
      {.message = 27,
       .what = "the workshop's bench drawers",
       .steps = {{used(15)}, {whiteSet(7), whiteSet(8), whiteSet(9)}, {taken(38)}}},
      // The old clock up close: two parts, then the finished key.
      {.message = 28, .what = "the old clock up close", .steps = {{used(4)}, {used(60)}}, .sharedWith = {29}},
      {.message = 29, .what = "the old clock up close", .steps = {{taken(61)}}, .sharedWith = {28}},
      // The jewel box up close.
      {.message = 30, .what = "the jewel box up close", .steps = {{used(54)}, {taken(33)}}},
      // The game board up close: three black stones.
      {.message = 31,
       .what = "the game board up close",
       .steps = {{blackSet(7), blackSet(8), blackSet(9)}, {taken(55)}}},
      // The machine in the hall's painting: fuel, six turns of the drill, its gift.
      {.message = 34,
       .what = "the machine in the hall's painting",
       .steps = {{taken(62)}, {used(62)}},
       .sharedWith = {35}},
      {.message = 35,
       .what = "the machine in the hall's painting",
       .steps = {{opened(20), opened(21), opened(22), opened(23), opened(24), opened(25)}, {taken(56)}},
       .sharedWith = {34}},
      // The attic's dresser with the four dials and the drawer below.
      {.message = 36, .what = "the attic's dresser", .steps = {{solved(2)}, {taken(11)}, {taken(60)}}},
      // The hall's small drawers.
      {.message = 38, .what = "the hall's small drawers", .steps = {{used(36)}, {taken(53)}}},
  };
  return table;
}

}  // namespace er
