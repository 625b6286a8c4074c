#include "app/explore/puzzle_solutions.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>

#include "app/driver/clip_path.h"
#include "puzzles/dial_table.h"
#include "puzzles/sequence_table.h"
#include "puzzles/swap_table.h"
#include "runtime/value.h"

namespace er::explore {

namespace {

// The face's pieces as the pointer reaches them.
class Face {
 public:
  Face(Clip& clip, const std::vector<Control>& reachable) : clip_(clip) {
    for (const Control& c : reachable)
      if (c.clip->parent() == &clip) taps_[c.clip] = c.tapLine;
  }
  Clip* piece(const std::string& prefix, int k) const { return clip_.child(prefix + std::to_string(k)); }
  // The tap line of a piece, empty when the pointer does not reach it.
  std::string tap(const std::string& prefix, int k) const {
    Clip* p = piece(prefix, k);
    auto it = p ? taps_.find(p) : taps_.end();
    return it == taps_.end() ? "" : it->second;
  }

 private:
  Clip& clip_;
  std::map<const Clip*, std::string> taps_;
};

bool held(const MyVar& my, int item) {
  return std::find(my.array.begin(), my.array.end(), Value(item)) != my.array.end();
}

Action step(const std::string& cls, std::vector<std::string> lines, const std::string& detail = "") {
  return {.key = "solve " + cls + detail, .lines = std::move(lines)};
}

// Each dial one symbol on until it shows its symbol; a dial past it stays there (the face is rebuilt
// when it is opened again).
std::optional<Action> dialStep(const DialRow& row, const Face& face, const MyVar& my) {
  if (!isDone(my.openArr, row.clueEntry)) return std::nullopt;
  for (int k = 1; k < int(row.crctArr.size()); ++k) {
    Clip* d = face.piece("d", k);
    std::string tap = face.tap("d", k);
    if (!d || tap.empty()) return std::nullopt;
    int want = row.crctArr[size_t(k)];
    if (d->currentFrame() == want) continue;
    if (d->currentFrame() > want) return std::nullopt;
    return step(row.cls, {tap}, " d" + std::to_string(k) + " at " + std::to_string(d->currentFrame()));
  }
  return std::nullopt;
}

// A sequence played whole: the pieces of `order` still wired, in order (a piece taken rightly is
// unwired, so a right start made before is kept).
template <size_t N>
std::optional<Action> sequenceStep(const char* cls, const Face& face, const std::array<int, N>& order,
                                   const char* prefix, const char* handler) {
  std::vector<std::string> lines;
  for (int k : order) {
    Clip* p = face.piece(prefix, k);
    if (!p) return std::nullopt;
    if (!p->wired("click", handler)) continue;
    std::string tap = face.tap(prefix, k);
    if (tap.empty()) return std::nullopt;
    lines.push_back(tap);
  }
  if (lines.empty()) return std::nullopt;
  return step(cls, lines, " " + std::to_string(lines.size()) + " left");
}

// The shortest way to the goal pictures, one trade per step: tap a piece, then one it may trade with.
std::optional<Action> swapStep(const SwapRow& row, const Face& face, const MyVar& my) {
  if (row.clueEntry && !isDone(my.openArr, row.clueEntry)) return std::nullopt;
  const int n = int(row.frmArr.size()) - 1;
  std::vector<int> start(size_t(n) + 1, 0);
  for (int k = 1; k <= n; ++k) {
    Clip* m = face.piece("m", k);
    if (!m || face.tap("m", k).empty()) return std::nullopt;
    // A piece left selected by an earlier tap is let go first.
    if (m->glow) return step(row.cls, {face.tap("m", k)}, " let go m" + std::to_string(k));
    start[size_t(k)] = m->currentFrame();
  }
  auto solved = [&](const std::vector<int>& p) {
    return std::all_of(row.goal.begin(), row.goal.end(),
                       [&](const std::pair<int, int>& g) { return p[size_t(g.first)] == g.second; });
  };
  if (solved(start)) return std::nullopt;
  // Breadth first over the pictures; `first` keeps the trade that starts each path.
  std::map<std::vector<int>, std::pair<int, int>> first;
  std::queue<std::vector<int>> open;
  first[start] = {0, 0};
  open.push(start);
  while (!open.empty()) {
    std::vector<int> at = open.front();
    open.pop();
    for (int a = 1; a <= n; ++a) {
      for (int b : row.nextArr[size_t(a)]) {
        if (row.token && (at[size_t(a)] != 1 || at[size_t(b)] != 2)) continue;
        std::vector<int> next = at;
        std::swap(next[size_t(a)], next[size_t(b)]);
        if (first.count(next)) continue;
        first[next] = at == start ? std::pair{a, b} : first[at];
        if (solved(next)) {
          auto [x, y] = first[next];
          std::string pictures;
          for (int k = 1; k <= n; ++k) pictures += std::to_string(start[size_t(k)]);
          return step(row.cls, {face.tap("m", x), face.tap("m", y)}, " from " + pictures);
        }
        open.push(next);
      }
    }
  }
  return std::nullopt;
}

struct FaceSolver {
  std::string cls;
  std::function<std::optional<Action>(const Face&, const MyVar&)> next;
};

std::vector<FaceSolver> solvers() {
  std::vector<FaceSolver> out;
  for (const DialRow& row : kDials)
    out.push_back({row.cls, [&row](const Face& f, const MyVar& my) { return dialStep(row, f, my); }});
  for (const SwapRow& row : kSwaps)
    out.push_back({row.cls, [&row](const Face& f, const MyVar& my) { return swapStep(row, f, my); }});
  out.push_back({"Symbol65_161", [](const Face& f, const MyVar&) {
                   return sequenceStep("Symbol65_161", f, kSevenButtonOrder, "d", "d_fun");
                 }});
  // The demonstration shows the order; a wrong tap rebuilds the face and shows it again.
  out.push_back({"Symbol71_285", [](const Face& f, const MyVar&) {
                   return sequenceStep("Symbol71_285", f, kWatchOrder, "m", "m_fun");
                 }});
  // The clue is item 25's own picture: seen, and the item still held.
  out.push_back({"Symbol435_946", [](const Face& f, const MyVar& my) -> std::optional<Action> {
                   if (!isDone(my.openArr, kLightClueEntry) || !held(my, 25)) return std::nullopt;
                   return sequenceStep("Symbol435_946", f, kLightOrder, "m", "m_fun");
                 }});
  return out;
}

const std::map<std::string, const FaceSolver*>& solversByClass() {
  static const std::vector<FaceSolver> kSolvers = solvers();
  static const std::map<std::string, const FaceSolver*> kByClass = [] {
    std::map<std::string, const FaceSolver*> m;
    for (const FaceSolver& s : kSolvers) m[s.cls] = &s;
    return m;
  }();
  return kByClass;
}

// The solver of a symbol's clips, or null: looked up by class name once per symbol, since the tree is
// walked at every step and most of its clips are no face. The name is kept and compared, so a symbol
// made later at the address of one gone is looked up afresh.
const FaceSolver* solverOf(const Clip& c) {
  struct Known {
    std::string cls;
    const FaceSolver* solver;
  };
  static std::unordered_map<const Symbol*, Known> bySymbol;
  auto it = bySymbol.find(&c.symbol());
  if (it == bySymbol.end() || it->second.cls != c.className()) {
    const auto& byClass = solversByClass();
    auto found = byClass.find(c.className());
    Known k{c.className(), found == byClass.end() ? nullptr : found->second};
    it = bySymbol.insert_or_assign(&c.symbol(), std::move(k)).first;
  }
  return it->second.solver;
}

// The faces on stage, in tree order, each with its solver.
void facesOn(Clip& c, std::vector<std::pair<Clip*, const FaceSolver*>>& out) {
  if (const FaceSolver* s = solverOf(c)) out.push_back({&c, s});
  for (const ClipPtr& k : c.children()) facesOn(*k, out);
}

}  // namespace

bool isPuzzleFace(const Clip& clip) { return solverOf(clip) != nullptr; }

std::optional<Action> solutionStep(Stage& stage, const MyVar& my, const std::vector<Control>& reachable) {
  // Every solver needs a piece of its face in reach (a face none of whose pieces the pointer reaches
  // offers no step), so only the holders of reachable controls can be faces that answer. One such
  // face is all there is to try; with more, the tree gives their order.
  const FaceSolver* only = nullptr;
  Clip* onlyFace = nullptr;
  bool more = false;
  for (const Control& c : reachable) {
    Clip* holder = c.clip->parent();
    if (!holder || holder == onlyFace) continue;
    if (const FaceSolver* s = solverOf(*holder)) {
      if (onlyFace) more = true;
      onlyFace = holder;
      only = s;
    }
  }
  if (!onlyFace) return std::nullopt;
  if (!more) return only->next(Face(*onlyFace, reachable), my);
  std::vector<std::pair<Clip*, const FaceSolver*>> faces;
  facesOn(stage.root(), faces);
  for (auto [clip, solver] : faces)
    if (std::optional<Action> a = solver->next(Face(*clip, reachable), my)) return a;
  return std::nullopt;
}

}  // namespace er::explore
