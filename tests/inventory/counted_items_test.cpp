// The counted items 22 (black pieces) and 29 (white pieces): one icon for the stack, with its count.
#include "strip_fixture.h"

namespace er {
namespace {

struct Kind {
  const char* name;
  int id;
  int32_t MyVar::*count;
  void (Inventory::*refresh)();
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
const Kind kKinds[] = {{"black", 22, &MyVar::BlackCount, &Inventory::BtextFun},
                       {"white", 29, &MyVar::WhiteCount, &Inventory::WtextFun}};

class CountedItemTest : public testing::StripTest, public ::testing::WithParamInterface<Kind> {
 protected:
  int& count() { return my().*GetParam().count; }
  std::string countText() { return icon(GetParam().id).get("gtxt").text; }

  // A piece pickup: the first piece brings the icon into the strip, a further one only raises the count.
  void takePiece(bool land = true) {
    const int id = GetParam().id;
    if (count() <= 0) {
      count() += 1;
      take(id, land);
      return;
    }
    count() += 1;
    play("tap tmt\n");
    pickup = stage().create("PanelContent", "piece");
    inventory().subtakeInv1(*pickup, id);
    if (land) stage().advance(kFlightMs);
  }

  // A place that accepts the piece, with the counted icon selected.
  void placePiece() {
    const int id = GetParam().id;
    play("tap item " + std::to_string(id) + "\n");
    ASSERT_TRUE(inventory().selected(id));
    inventory().slotsToFirstFrame();
    count() -= 1;
    (inventory().*GetParam().refresh)();
    icon(id).gotoAndStop(1);
  }
};

TEST_P(CountedItemTest, PiecesCountUpWithTheEnlargedCopyAndLeaveAtZero) {
  const int id = GetParam().id;
  take(5);
  takePiece();
  EXPECT_EQ(order(), (std::vector<int>{id, 5}));
  EXPECT_EQ(countText(), "1");
  EXPECT_TRUE(icon(id).get("gtxt").visible);

  takePiece(false);
  Clip& called = ctx().child("called");
  EXPECT_EQ(called.scaleX, 1.8);
  EXPECT_EQ(called.scaleY, 1.8);
  EXPECT_FALSE(ctx().gateOpen());
  stage().advance(400 - 34);
  EXPECT_NEAR(called.x, 420, 12);
  EXPECT_NEAR(called.y, 260, 12);
  EXPECT_EQ(called.scaleX, 1.8);  // it stays enlarged during the flight
  stage().advance(134);
  EXPECT_TRUE(ctx().gateOpen());
  EXPECT_EQ(called.scaleX, 1);
  EXPECT_EQ(called.x, -500);
  EXPECT_EQ(order(), (std::vector<int>{id, 5}));  // the order is unchanged
  EXPECT_EQ(countText(), "2");

  placePiece();
  EXPECT_EQ(countText(), "1");
  EXPECT_EQ(order(), (std::vector<int>{id, 5}));
  EXPECT_EQ(icon(id).currentFrame(), 1);
  placePiece();
  EXPECT_EQ(countText(), "0");
  EXPECT_EQ(icon(id).x, -500);
  EXPECT_EQ(order(), std::vector<int>{5});
  EXPECT_EQ(onRoot(icon(5)), (std::pair<double, double>{45, 84}));

  // The next piece brings the icon back to the front.
  takePiece();
  EXPECT_EQ(order(), (std::vector<int>{id, 5}));
  EXPECT_EQ(countText(), "1");
}

TEST_P(CountedItemTest, ACountOfZeroNeverShowsWhateverTheOrderSays) {
  const int id = GetParam().id;
  takeAll({5, 6});
  my().array.insert(my().array.begin() + 1, Value(id));  // e.g. a damaged save
  count() = 0;
  (inventory().*GetParam().refresh)();
  EXPECT_EQ(order(), (std::vector<int>{6, 5}));
  EXPECT_EQ(icon(id).x, -500);
  EXPECT_EQ(icon(5).y, content().get("nn1").y);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CountedItemTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace er
