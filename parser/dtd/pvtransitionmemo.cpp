#include "parser/dtd/pvtransitionmemo.h"

#include <cstdint>
#include <vector>

#include "parser/dtd/pvautomaton.h"
#include "parser/dtd/pvruletables.h"

PVTransitionRows gTransitionRows;

namespace {

// Beyond this many cells in all, states are walked without a row.
constexpr std::size_t kCellBudget = std::size_t{1} << 22;
constexpr PVInt32 kNoRow = -1;

struct Memo {
  // Symbols a row holds: the elements known when the memo was reset, and
  // #PCDATA; a later element is looked up by walking its state.
  std::size_t width = 0;
  std::vector<PVInt32> rowAt;  // per state: where its row starts in cells, or kNoRow
  std::vector<PVInt32> cells;  // the target on each symbol, -1 for none
  // Per state: 0 not known yet, 1 no AND-group transition, 2 one at least.
  std::vector<PVUInt8> entersAndGroup;
  // Per element id: whether some inclusion list names it, made for the
  // inclusion lists where and as long as they were when it was made (lists
  // are only ever appended while the tables stay).
  std::vector<PVUInt8> included;
  const void* includedFrom = nullptr;
  std::size_t includedFor = kNotMade;

  static constexpr std::size_t kNotMade = ~std::size_t{0};

  void Reset() {
    width = gRuleTables.cList.size() + 2;
    rowAt.assign(gRuleTables.dList.size(), kNoRow);
    cells = std::vector<PVInt32>();  // the rows of a large type are given back, not kept for the next
    entersAndGroup.assign(gRuleTables.dList.size(), 0);
    includedFor = kNotMade;
    Publish();
  }
  void NoteInclusions() {
    const auto& lists = gRuleTables.inclusions;
    included.assign(gRuleTables.cList.size(), 0);
    for (const PVInt16 id : lists) {
      if (id < 0) continue;
      if (static_cast<std::size_t>(id) >= included.size()) included.resize(static_cast<std::size_t>(id) + 1, 0);
      included[static_cast<std::size_t>(id)] = 1;
    }
    includedFrom = lists.data();
    includedFor = lists.size();
  }
  // Tells the inline look-up where the rows are now.
  void Publish() {
    PVTransitionRows& rows = gTransitionRows;
    rows.transitions = gRuleTables.dTran.data();
    rows.transitionCount = gRuleTables.dTran.size();
    rows.stateCount = gRuleTables.dList.size();
    rows.width = width;
    rows.rowAt = rowAt.data();
    rows.cells = cells.data();
  }
};

Memo gMemo;

Memo& memo() {
  if (!gTransitionRows.Current()) gMemo.Reset();
  return gMemo;
}

// The first transition of the state on the symbol, as the walk meets them.
PVInt32 walkedTarget(PVInt32 state, ElementId symbol) {
  PVInt32 target = -1;
  walkTransitions(state, [&](PVInt32 to, ElementId s) {
    if (s != symbol) return true;
    target = to;
    return false;
  });
  return target;
}

// Fills the state's row from one walk of its transitions (the first
// transition on a symbol wins, as in walkedTarget); kNoRow past the budget.
PVInt32 rowOf(Memo& m, PVInt32 state) {
  PVInt32& at = m.rowAt[static_cast<std::size_t>(state)];
  if (at != kNoRow || m.cells.size() + m.width > kCellBudget) return at;
  at = static_cast<PVInt32>(m.cells.size());
  m.cells.resize(m.cells.size() + m.width, -1);
  PVInt32* row = m.cells.data() + at;
  walkTransitions(state, [&](PVInt32 to, ElementId s) {
    const std::size_t column = static_cast<std::size_t>(s + 2);
    if (s >= kPcdataSymbol && column < m.width && row[column] == -1) row[column] = to;
    return true;
  });
  m.Publish();
  return at;
}

}  // namespace

PVInt32 memoTransitionTargetSlow(PVInt32 state, ElementId symbol) {
  Memo& m = memo();
  const std::size_t column = static_cast<std::size_t>(symbol + 2);
  if (symbol < kPcdataSymbol || column >= m.width) return walkedTarget(state, symbol);
  const PVInt32 at = rowOf(m, state);
  if (at == kNoRow) return walkedTarget(state, symbol);
  return m.cells[static_cast<std::size_t>(at) + column];
}

bool memoStateEntersAndGroup(PVInt32 state) {
  Memo& m = memo();
  if (state < 0 || static_cast<std::size_t>(state) >= m.entersAndGroup.size()) return false;
  PVUInt8& known = m.entersAndGroup[static_cast<std::size_t>(state)];
  if (known == 0) {
    bool enters = false;
    walkTransitions(state, [&](PVInt32, ElementId s) {
      enters = isAndGroupElement(s);
      return !enters;
    });
    known = enters ? 2 : 1;
  }
  return known == 2;
}

bool memoSymbolInSomeInclusion(ElementId symbol) {
  // Checked against the inclusion lists themselves, not the whole tables:
  // the question is asked at every miss of a transition.
  Memo& m = gMemo;
  if (m.includedFrom != gRuleTables.inclusions.data() || m.includedFor != gRuleTables.inclusions.size())
    m.NoteInclusions();
  return symbol >= 0 && static_cast<std::size_t>(symbol) < m.included.size() &&
         m.included[static_cast<std::size_t>(symbol)];
}

void forgetTransitionMemo() { gMemo.Reset(); }
