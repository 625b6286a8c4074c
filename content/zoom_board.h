#pragma once
// A zoom board: the zoom buttons d<k> and views m<k> of one scene, and the bookkeeping of which view is
// open. Every board class is the same design with a row of its own (board_table.h).
#include <string>
#include <vector>

#include "content/board_table.h"
#include "runtime/clip.h"

namespace er {

class Context;

class ZoomBoard : public Behaviour {
 public:
  ZoomBoard(Clip& board, const BoardRow& row, Context& ctx);
  void* asKind(const void* tag) override {
    return tag == &kKindTag<ZoomBoard> ? this : Behaviour::asKind(tag);
  }

  const BoardRow& row() const { return row_; }
  List& list() const;  // the membership list of this board

  void MoveFun1();     // buttons from the list, then reopen the remembered view
  void TopcountFun();  // reopen view TopCount if it is a member
  void m_fun1(int k);  // a click on zoom button k
  void setFun();       // mclip on top, on its open frame
  void endFun();       // close, every view back to its closed frame
  void endFun1();      // close, views keep their frames
  void arrSpliceFun(int k);
  void addObjFun(int k);
  void funr();      // opens view 9 directly (the board of "main")
  void stoneFun();  // stops the ring of the blocker (the board of "f2")

  Clip* mclip() const { return mclip_; }
  // The k of the board's view m<k> that `view` is, or 0.
  int viewNumber(const Clip& view) const;
  // Whether view k is in the board's list now.
  bool member(int k) const;
  int ind(int k) const { return k >= 1 && k < int(ind_.size()) ? ind_[k] : -1; }

 private:
  Clip& button(int k) const;
  Clip& view(int k) const;
  void open(int k);  // steps 2 to 7 of the open, no test and no TopCount write
  void close(bool resetViews);

  Clip& board_;
  const BoardRow& row_;
  Context& ctx_;
  Clip* mclip_ = nullptr;
  Clip* dclip_ = nullptr;
  std::vector<int> ind_;                // depth of m<k> among the board's children at the last set-up
  std::vector<Clip*> buttons_, views_;  // d<k> and m<k>, null where the board has none
};

// The board `levels` steps above a content clip (1 = its parent). Null, with a content error, when
// there is none: a misplaced clip must not crash the game.
ZoomBoard* boardAbove(Clip& clip, int levels);

// Removes every entry k from a membership list, from index 1, without going through a board: no button,
// handler, TopCount or HitClip is touched. The entry that moves into a removed place is not examined.
void MarrSpliceFun40(int k, List& list);

}  // namespace er
