// Pickup spots: a press moves the item into the strip for good; every later creation of the spot reads
// the state record and shows nothing where the item lay.
#include "content/collection_holder.h"
#include "content/content_clips.h"
#include "content/pickup_table.h"
#include "content/take.h"
#include "content/zoom_board.h"
#include "shell/controls.h"

namespace er {

namespace {

bool groupTaken(const MyVar& my, const PickupRow& row) {
  for (int id : row.group)
    if (id && !isDone(my.ObjArr, id)) return false;
  return !row.solved || at(my.PuzzleArr, row.solved) == Value("Done");
}

class PickupSpot : public Behaviour {
 public:
  PickupSpot(Clip& spot, const PickupRow& row, Parts p) : spot_(spot), row_(row), p_(p) {
    spot.setScript(1, [this] { setUp(); });
  }

 private:
  void setUp() {
    spot_.stop();
    Clip& pt = spot_.get(row_.hotspot);
    pt.tabEnabled = false;
    const MyVar& my = p_.ctx.my();
    bool taken =
        row_.after == AfterTake::WhitePiece ? isDone(my.WhiteArr, row_.piece) : isDone(my.ObjArr, row_.item);
    if (taken) {
      pt.visible = false;
      return;
    }
    if (row_.after == AfterTake::Passive) return;
    makeButton(pt);
    // On press, not click: the take starts the moment the pointer touches the picture.
    pt.on("press", row_.handler, [this] { row_.after == AfterTake::WhitePiece ? takePiece() : take(); });
  }

  void take() {
    MyVar& my = p_.ctx.my();
    if (long(my.array.size()) > my.INVCount) return;
    Clip& pt = spot_.get(row_.hotspot);
    put(my.ObjArr, row_.item, 0);
    takeItem(p_.inv, pt, row_.item);
    // Tested after the flag is written, so whichever take completes the group retires the view.
    if (row_.after == AfterTake::Splice && groupTaken(my, row_)) {
      if (ZoomBoard* board = boardAbove(spot_, row_.levels)) board->arrSpliceFun(row_.view);
    } else if (row_.after == AfterTake::HolderSpl) {
      if (Clip* holder = spot_.parent())
        if (auto* collection = holder->as<CollectionHolder>()) collection->splFun();
    }
    pt.off("press", row_.handler);
  }

  // The first white piece brings item 29 into the strip; later ones only raise the count.
  void takePiece() {
    MyVar& my = p_.ctx.my();
    Clip& pt = spot_.get(row_.hotspot);
    put(my.WhiteArr, row_.piece, 0);
    bool first = my.WhiteCount <= 0;
    my.WhiteCount += 1;
    if (first)
      takeItem(p_.inv, pt, row_.item);
    else
      takeCountedPiece(p_.inv, pt, row_.item);
    pt.off("press", row_.handler);
    if (ZoomBoard* board = boardAbove(spot_, row_.levels)) board->arrSpliceFun(row_.view);
  }

  Clip& spot_;
  const PickupRow& row_;
  Parts p_;
};

}  // namespace

void registerPickups(Stage& stage, Parts p) {
  for (const PickupRow& row : kPickups)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<PickupSpot>(c, row, p); });
}

}  // namespace er
