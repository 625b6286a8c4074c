#include "state/my_var.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

#include "state/field_table.h"
#include "state/save_check.h"
#include "tables/items_lying_free.inc"

namespace er {
namespace {

using F = MyVarFields;
// A field left out of this table cannot be read or set by name, though reset_fun still resets it.
// The member's type decides which values are accepted: a whole-number field given 2.7 stores 2 and
// refuses text.
const FieldRow<F> kFields[] = {
    {"ObjArr", &F::ObjArr},
    {"HitArr", &F::HitArr},
    {"openArr", &F::openArr},
    {"PuzzleArr", &F::PuzzleArr},
    {"BlackArr", &F::BlackArr},
    {"WhiteArr", &F::WhiteArr},
    {"BlackCount", &F::BlackCount},
    {"WhiteCount", &F::WhiteCount},
    {"MArr1", &F::MArr1},
    {"MArr2", &F::MArr2},
    {"MArr3", &F::MArr3},
    {"MArr4", &F::MArr4},
    {"MArr5", &F::MArr5},
    {"MArr6", &F::MArr6},
    {"MArr7", &F::MArr7},
    {"MArr8", &F::MArr8},
    {"MArr9", &F::MArr9},
    {"MArr10", &F::MArr10},
    {"array", &F::array},
    {"InwArr", &F::InwArr},
    {"TopCount", &F::TopCount},
    {"HitClip", &F::HitClip},
    {"down_num", &F::down_num},
    {"total", &F::total},
    {"INVCount", &F::INVCount},
    {"lastFrame", &F::lastFrame},
    {"gamedeactive", &F::gamedeactive},
    {"NCount", &F::NCount},
    {"cnt", &F::cnt},
    {"ClueCount", &F::ClueCount},
    {"ShotCount", &F::ShotCount},
    {"CmCount", &F::CmCount},
    {"CmCount2", &F::CmCount2},
    {"PuzCount", &F::PuzCount},
    {"SilverCount", &F::SilverCount},
    {"ScrewCount", &F::ScrewCount},
    {"CutCount", &F::CutCount},
    {"Ntotal", &F::Ntotal},
    {"ZoomCount", &F::ZoomCount},
    {"menu_clicked", &F::menu_clicked},
    {"EntClip", &F::EntClip},
    {"ShotClip", &F::ShotClip},
    {"ZoomClicked", &F::ZoomClicked},
    {"ZoomClip", &F::ZoomClip},
    {"hArr1", &F::hArr1},
    {"hArr2", &F::hArr2},
    {"closeArr", &F::closeArr},
    {"clueArr", &F::clueArr},
    {"JoinArr", &F::JoinArr},
    {"BlueArr", &F::BlueArr},
    {"ScrewArr", &F::ScrewArr},
    {"CutArr", &F::CutArr},
    {"SilverArr", &F::SilverArr},
    {"KNArr", &F::KNArr},
    {"monopen", &F::monopen},
    {"monVal", &F::monVal},
    {"Hint_clicked", &F::Hint_clicked},
    {"screenDismiss", &F::screenDismiss},
    {"yes_Clicked", &F::yes_Clicked},
    {"no_Clicked", &F::no_Clicked},
};

}  // namespace

Store& MyVar::so() {
  if (!so_) {
    so_ = &stores_.open(kSaveStoreName);
    // Checked once, where the store is first read: a save that cannot be continued is kept aside, so the
    // play page offers no continue from it and the next save does not overwrite it.
    std::optional<std::string> why = unusableSave(*so_);
    if (!why && so_->has("lastFrame")) why = inconsistentSave(*so_);
    if (why) so_->setAside(*why);
  }
  return *so_;
}

namespace {

// The record's fields by kind, from its table (which names every field): every frame compares them all,
// and the lists, hundreds of flags, go through the number-first list comparison.
struct FieldsByKind {
  std::vector<List F::*> lists;
  std::vector<int32_t F::*> whole;
  std::vector<bool F::*> flags;
  std::vector<double F::*> numbers;
  std::vector<std::string F::*> texts;
  std::vector<Value F::*> values;
  std::vector<int F::*> handles;
};

FieldsByKind fieldsByKind() {
  FieldsByKind k;
  for (const FieldRow<F>& row : kFields)
    std::visit(
        [&](auto member) {
          using M = decltype(member);
          if constexpr (std::is_same_v<M, List F::*>)
            k.lists.push_back(member);
          else if constexpr (std::is_same_v<M, int32_t F::*>)
            k.whole.push_back(member);
          else if constexpr (std::is_same_v<M, bool F::*>)
            k.flags.push_back(member);
          else if constexpr (std::is_same_v<M, double F::*>)
            k.numbers.push_back(member);
          else if constexpr (std::is_same_v<M, std::string F::*>)
            k.texts.push_back(member);
          else if constexpr (std::is_same_v<M, Value F::*>)
            k.values.push_back(member);
          else
            k.handles.push_back(member.member);
        },
        row.member);
  return k;
}

template <class T>
bool sameIn(const std::vector<T F::*>& members, const F& a, const F& b) {
  for (T F::*m : members)
    if (!(a.*m == b.*m)) return false;
  return true;
}

}  // namespace

bool sameProgress(const MyVarFields& now, MyVarFields& seen) {
  seen.gamedeactive = now.gamedeactive;
  seen.monopen = now.monopen;
  seen.monVal = now.monVal;
  seen.Hint_clicked = now.Hint_clicked;
  seen.screenDismiss = now.screenDismiss;
  seen.yes_Clicked = now.yes_Clicked;
  seen.no_Clicked = now.no_Clicked;
  static const FieldsByKind kinds = fieldsByKind();
  for (List F::*m : kinds.lists)
    if (!sameList(now.*m, seen.*m)) return false;
  return sameIn(kinds.whole, now, seen) && sameIn(kinds.flags, now, seen) &&
         sameIn(kinds.numbers, now, seen) && sameIn(kinds.texts, now, seen) &&
         sameIn(kinds.values, now, seen) && sameIn(kinds.handles, now, seen);
}

// Assigns only the MyVarFields part, back to its defaults. The saved data is untouched, which is
// why playNow clears the store as a separate step.
void MyVar::reset_fun() { static_cast<MyVarFields&>(*this) = MyVarFields{}; }

std::optional<Value> MyVar::get(std::string_view name) const { return readField<F>(kFields, *this, name); }

bool MyVar::set(std::string_view name, const Value& v) { return writeField<F>(kFields, *this, name, v); }

std::vector<std::string_view> MyVar::names() { return fieldNames<F>(kFields); }

std::optional<Value> MyVar::newGameValue(std::string_view name) {
  static const MyVarFields fresh;
  return readField<F>(kFields, fresh, name);
}

namespace {

// With no word of what was taken, used or solved, a take of an item lying free reads as the only thing
// done; an item that a use, a solution or a close-up gives would read as given by a use still undone,
// whose item is gone from the strip for good.
std::optional<std::string> heldWithoutProgress(const MyVarFields& loaded,
                                               const std::set<std::string_view>& notTaken) {
  for (std::string_view progress : {"ObjArr", "HitArr", "PuzzleArr"})
    if (!notTaken.contains(progress)) return std::nullopt;
  for (const Value& id : loaded.array)
    if (std::find(std::begin(kItemsLyingFree), std::end(kItemsLyingFree), int(id.number())) ==
        std::end(kItemsLyingFree))
      return "item " + id.toString() + " is in the strip, but what was taken, used and solved is missing";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> inconsistentSave(const Store& store) {
  // The record as a continue would load it, on a record of its own: the game's record is not touched.
  MyVarFields loaded;
  std::set<std::string_view> notTaken;
  for (const FieldRow<F>& row : kFields) {
    const std::string key(row.name);
    std::optional<Value> v;
    if (store.has(key)) v = admittedValue(row.name, store.read(key));
    if (!v || !writeField<F>(kFields, loaded, row.name, *v)) notTaken.insert(row.name);
  }
  if (std::optional<std::string> why = restoreCrossFieldRules(loaded, notTaken)) return why;
  // On the strip the rules left: an item no play gives is gone from it, a counted item's icon follows its
  // pieces.
  return heldWithoutProgress(loaded, notTaken);
}

}  // namespace er
