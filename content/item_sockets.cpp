// Item sockets: one tap target that takes several items, one per tap, each shown by its own picture. A
// socket in any order takes whichever of its items is selected; a socket in a fixed order takes an item
// only once the one before it is in. When the last item is in, the socket plays its animation.
#include <string>

#include "content/content_clips.h"
#include "content/socket_table.h"
#include "content/zoom_board.h"
#include "inventory/inventory.h"
#include "inventory/parts.h"
#include "inventory/use_step.h"
#include "inventory/wrong_item.h"
#include "shell/controls.h"

namespace er {

namespace {

class ItemSocket : public Behaviour {
 public:
  ItemSocket(Clip& socket, const SocketRow& row, Parts p) : socket_(socket), row_(row), p_(p) {
    socket.setScript(1, [this] { setUp(); });
    if (row_.atFill == AtFill::PlaysHolder) socket.setScript(2, [this] { p_.ctx.DisabledFunc(); });
    socket.setScript(row_.lastFrame, [this] { filled(); });
  }

 private:
  MyVar& my() const { return p_.ctx.my(); }
  Clip& picture(size_t i) const { return socket_.get("s" + std::to_string(i + 1)); }

  // A listener cannot see how many pictures are lit; a sighted player counts them.
  std::string placedCount() const {
    size_t placed = 0;
    for (int id : row_.items) placed += isDone(my().HitArr, id) ? 1 : 0;
    return std::to_string(placed) + " of " + std::to_string(row_.items.size()) + " in place";
  }

  bool allPlaced() const {
    for (int id : row_.items)
      if (!isDone(my().HitArr, id)) return false;
    return true;
  }

  void setUp() {
    socket_.stop();
    if (allPlaced()) return socket_.gotoAndStop(row_.lastFrame);
    if (row_.showsHint) socket_.get("hint").visible = true;
    for (size_t i = 0; i < row_.items.size(); ++i)
      picture(i).alpha = isDone(my().HitArr, row_.items[i]) ? 1 : 0;
    Clip& mc1 = socket_.get("mc1");
    makeButton(mc1);
    // Stays wired: each tap places at most one item, since the spend deselects every icon.
    mc1.on("click", "mc1_fun1", [this] { mc1_fun1(); });
  }

  void mc1_fun1() {
    Inventory& inv = p_.inv;
    bool placed = false;
    for (size_t i = 0; i < row_.items.size(); ++i) {
      int id = row_.items[i];
      bool turn = !row_.ordered || i == 0 || isDone(my().HitArr, row_.items[i - 1]);
      if (!turn || !inv.selected(id)) continue;
      runUse(p_.ctx, p_.inv, socket_,
             {.item = id,
              .picture = &picture(i),
              .then = [this](Clip&) { fadeFun2(); },
              .progress = [this] { return placedCount(); }});
      placed = true;
    }
    if (!placed) refuseItem(p_.ctx, p_.inv, socket_);
    if (row_.atFill == AtFill::SpliceAndStones && allPlaced())
      if (ZoomBoard* board = boardAbove(socket_, 2)) board->arrSpliceFun(1);
  }

  void fadeFun2() {
    Context& ctx = p_.ctx;
    if (row_.atFill == AtFill::PlaysHolder) ctx.EnabledFunc();
    if (allPlaced()) return socket_.gotoAndPlay(2);
    if (row_.atFill == AtFill::SpliceAndStones) ctx.EnabledFunc();
  }

  void filled() {
    socket_.stop();
    if (row_.atFill == AtFill::SpliceAndStones) {
      if (ZoomBoard* board = boardAbove(socket_, 2)) board->stoneFun();
      p_.ctx.EnabledFunc();
    } else if (Clip* holder = socket_.parent()) {
      holder->gotoAndPlay(3);
    }
  }

  Clip& socket_;
  const SocketRow& row_;
  Parts p_;
};

}  // namespace

void registerItemSockets(Stage& stage, Parts p) {
  for (const SocketRow& row : kSockets)
    stage.registerBehaviour(row.cls, [&row, p](Clip& c) { return std::make_unique<ItemSocket>(c, row, p); });
}

}  // namespace er
