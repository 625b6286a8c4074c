#pragma once
// A puzzle view: a clip on the open frame of a zoom view with its own small screen flow. Frame 1 is a
// closed picture with an opener; the opener leads into an inner close-up with its own back button (the
// zoom view's back button hides meanwhile); the close-up may hold an item socket, then the puzzle face;
// the face reports its solution and the view plays its success animation onto the solved frame, which
// offers the reward. Every creation reads the state record; the view itself keeps nothing between visits.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "inventory/parts.h"
#include "puzzles/puzzle_view_table.h"
#include "runtime/clip.h"

namespace er {

class PuzzleView;

// The face of one puzzle, built afresh every time the view enters its face frame. Faces are shared so
// that their delayed calls, tween completions and running handlers keep them alive after the view has
// moved on (a wrong tap may rebuild the face from inside the tap's own handler).
class PuzzleFace : public std::enable_shared_from_this<PuzzleFace> {
 public:
  explicit PuzzleFace(PuzzleView& view);
  virtual ~PuzzleFace() = default;
  virtual void start() = 0;

 protected:
  PuzzleView& view() const { return view_; }
  Clip& clip() const;
  Context& ctx() const;
  Clip& piece(const char* prefix, int k) const;
  // A delayed call that holds the face and its view clip until it has run.
  void after(int64_t ms, std::function<void()> fn);
  // `fn` wrapped so that it holds the face and its view clip, for tween completions.
  std::function<void()> held(std::function<void()> fn);

 private:
  PuzzleView& view_;  // owns the face; a delayed call keeps the view's clip, and so the view, alive
};

class PuzzleView : public Behaviour {
 public:
  PuzzleView(Clip& view, const PuzzleViewRow& row, Parts p);
  void* asKind(const void* tag) override {
    return tag == &kKindTag<PuzzleView> ? this : Behaviour::asKind(tag);
  }

  Clip& clip() const { return view_; }
  const PuzzleViewRow& row() const { return row_; }
  Context& ctx() const { return p_.ctx; }
  Inventory& inv() const { return p_.inv; }

  // The face's report: the puzzle's entry becomes "Done" and the list entry of the row goes.
  void markSolved();
  // The success animation from its first frame.
  void playSuccess();
  // The common success: mark solved, close the gate, and after the row's delay play the animation.
  void succeed();
  // Shows or hides the zoom view's own back button.
  void showParentBack(bool shown) const;

  // Per-clip fields of the frame scripts.
  int Hcount(int i) const {
    return i >= 1 && i <= int(row_.socket.size()) ? row_.socket[size_t(i - 1)].item : 0;
  }
  int Bcount2 = 0;

 private:
  void onFrame(int frame, std::function<void()> step);
  bool solvedTest() const;
  bool socketFilled() const;
  void closed();
  void closeUp();
  void socketClick();
  void face();
  void solvedFrame();
  void takeReward();
  void wireBack();

  Clip& view_;
  const PuzzleViewRow& row_;
  Parts p_;
  std::map<int, std::vector<std::function<void()>>> steps_;
  std::shared_ptr<PuzzleFace> face_;
};

}  // namespace er
