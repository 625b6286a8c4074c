/*
 * Gives the run fields access by name and puts them back to their start values, wholly or in part.
 * One table ties each name to its member, and get, set and names all work from it.
 */
#include "state/run_fields.h"

#include "state/field_table.h"

namespace er {
namespace {

using R = RunFields;
// saveFun and loadFun look up root fields by these names, so respelling a saved one cuts it off
// from its stored key.
const FieldRow<R> kFields[] = {
    {"once", &R::once},
    {"gametimeStart", &R::gametimeStart},
    {"gameStatus", &R::gameStatus},
    {"timeCnt", &R::timeCnt},
    {"tInt", HandleMember<R>{&R::tInt}},
    {"gid", HandleMember<R>{&R::gid}},
    {"timerunss", &R::timerunss},
    {"min", &R::min},
    {"sec", &R::sec},
    {"score", &R::score},
    {"gametimePause", &R::gametimePause},
    {"timedeactive", &R::timedeactive},
    {"LoderComplete", &R::LoderComplete},
    {"adStatus", &R::adStatus},
    {"bg_mut", &R::bg_mut},
    {"ef_mut", &R::ef_mut},
    {"menustart", &R::menustart},
    {"Rstr", &R::Rstr},
    {"Tstr", &R::Tstr},
    {"array", &R::array},
    {"hasWifi", &R::hasWifi},
    {"hasMobile", &R::hasMobile},
    {"clueArr", &R::clueArr},
    {"backArray", &R::backArray},
    {"puzzlearry", &R::puzzlearry},
    {"arr", &R::arr},
    {"dummyarry", &R::dummyarry},
    {"ksk", &R::ksk},
    {"objectTaken", &R::objectTaken},
    {"ans", &R::ans},
    {"gesec", &R::gesec},
    {"sub", &R::sub},
    {"mm", &R::mm},
    {"pFrame", &R::pFrame},
    {"cleartimer", &R::cleartimer},
    {"sizingMc", &R::sizingMc},
    {"dummymovieclip", &R::dummymovieclip},
};

}  // namespace

void RunFields::startValues() { *this = RunFields{}; }

void RunFields::resetvaribl() {
  const RunFields start;
  once = start.once;
  timerunss = start.timerunss;
  score = start.score;
  array = start.array;
  // The cast narrows the assignment to the base part, so bg_mut or timeCnt keep their values. A
  // field added to the base is reset without a further line; one added to RunFields itself needs
  // its own above.
  static_cast<RootSaveOnlyFields&>(*this) = RootSaveOnlyFields{};
}

std::optional<Value> RunFields::get(std::string_view name) const {
  return readField<R>(kFields, *this, name);
}

bool RunFields::set(std::string_view name, const Value& v) { return writeField<R>(kFields, *this, name, v); }

std::vector<std::string_view> RunFields::names() { return fieldNames<R>(kFields); }

}  // namespace er
