// Which commands of a document editor are enabled: one table of command
// ids and the condition each depends on.
#include "engine/editor/pvcommandstates.h"

#include "engine/host/pvwritingtoolshost.h"

#include <initializer_list>

namespace {

using Facts = PVCommandFacts;
using Condition = bool (*)(const Facts&);

// Ties a group of ids to one condition. The list does not own its ids: the arrays behind the
// braces in kRows live as long as kRows, while a list copied in from a shorter-lived place would
// dangle.
struct Row {
  std::initializer_list<PVInt32> ids;
  // A plain function pointer. The lambdas in the table convert to it only because they capture
  // nothing, so a condition has to draw on the facts or on a global function such as
  // pvProofingCommandEnabled.
  Condition enabled;
};

bool always(const Facts&) { return true; }
bool never(const Facts&) { return false; }
bool se(const Facts& f) { return f.se; }
bool notSrc(const Facts& f) { return !f.src; }
bool sed(const Facts& f) { return f.se && f.ed; }
bool file(const Facts& f) { return f.file; }
bool tbl(const Facts& f) { return f.tbl; }
// Serves as a row's whole condition and as the first half of the spanning tests: with tbl and cell
// true but cellSpansRows false, 20709 is enabled and 20725 is not.
bool tblCell(const Facts& f) { return f.tbl && f.cell; }

// Rows are applied from top to bottom and a later answer replaces an earlier one, so an id should
// stand in one row only. An id in no row gets no state from the table, which differs from being
// disabled. Where a condition chooses on src, the two views use separate tests: 20304 needs ed
// when src is true, else plain and elementAllowed.
const Row kRows[] = {
    {{57604, 20221, 20222, 20223, 20224, 20000, 20112, 20103, 25060, 20113, 20205, 73, 319}, always},
    {{115, 20212, 147, 388, 396, 114, 83, 20824, 20822, 12, 472, 31}, se},
    {{57603}, [](const Facts& f) { return f.changed; }},
    {{58, 54, 51}, [](const Facts& f) { return f.dms; }},
    {{53}, [](const Facts& f) { return f.dms && f.se; }},
    {{57643, 36}, [](const Facts& f) { return f.canUndo; }},
    {{57644}, [](const Facts& f) { return f.canRedo; }},
    {{40, 57632}, [](const Facts& f) { return f.del; }},
    {{57635}, [](const Facts& f) { return !f.empty && f.del; }},
    {{8, 57637}, [](const Facts& f) { return f.paste; }},
    {{57634}, [](const Facts& f) { return !f.empty; }},
    {{139}, [](const Facts& f) { return !f.empty && pvProofingCommandEnabled(139); }},
    {{20107}, [](const Facts& f) { return f.se && f.hasParent; }},
    // The writing tools answer for themselves (none is ready on this platform).
    {{20818}, [](const Facts&) { return pvProofingCommandEnabled(20818); }},
    {{20804}, [](const Facts&) { return pvProofingCommandEnabled(20804); }},
    {{20820}, [](const Facts&) { return pvProofingCommandEnabled(20820); }},
    {{20203, 96}, notSrc},
    {{326, 329}, [](const Facts& f) { return f.ed; }},
    {{20422, 20823, 20829, 20842, 20838, 20839, 20840, 20841, 35, 352, 339, 150}, file},
    {{20304}, [](const Facts& f) { return f.src ? f.ed : f.plain && f.elementAllowed; }},
    {{20310}, [](const Facts& f) { return f.src ? f.ed : sed(f) && f.text; }},
    {{20306}, [](const Facts& f) { return f.src ? f.ed : sed(f) && f.img; }},
    {{20100}, [](const Facts& f) { return sed(f) && f.canChangeContainer && !f.containerIsRoot; }},
    {{20108}, [](const Facts& f) { return sed(f) && !f.containerIsTable && f.canSplit; }},
    {{20105}, [](const Facts& f) { return sed(f) && !f.containerIsTable && f.canJoin; }},
    {{20106}, [](const Facts& f) { return f.containerIsComment || (sed(f) && !f.containerIsTable && f.canRemoveTags); }},
    {{20201}, [](const Facts& f) { return f.src || (sed(f) && f.settableAttribute); }},
    {{20311}, [](const Facts& f) { return f.plain && f.text; }},
    {{410}, [](const Facts& f) { return f.plain && f.canType; }},
    {{20313}, [](const Facts& f) { return !f.src && f.ed && f.textWithoutChild; }},
    {{20312}, [](const Facts& f) { return f.src ? f.ed : f.plain && f.text; }},
    {{20314}, [](const Facts& f) { return f.se && f.plain && f.text; }},
    {{20600, 20601}, [](const Facts& f) { return f.se && f.entityDeclarations; }},
    {{20602}, [](const Facts& f) { return f.se && f.entityDeclarations && f.hasEntities; }},
    {{20603}, never},
    {{20801}, [](const Facts& f) { return !f.wf; }},
    {{20832}, [](const Facts& f) { return !f.empty && f.se && !f.wf; }},
    {{252}, [](const Facts& f) { return !f.se && !f.rootReadOnly; }},
    {{20707}, [](const Facts& f) { return f.ed && f.canInsertTable; }},
    {{20702}, [](const Facts& f) { return f.captionable; }},
    {{20722, 20701, 20700, 20713, 20714, 20717, 20715, 20705, 20706, 20703, 20704, 20716, 20723}, tbl},
    {{20709, 20712, 20711, 20710, 20718, 20719, 20708}, tblCell},
    {{20725, 20728}, [](const Facts& f) { return tblCell(f) && f.cellSpansRows; }},
    {{20726, 20727}, [](const Facts& f) { return tblCell(f) && f.cellSpansColumns; }},
    {{20901, 20902, 20903, 20904, 20905, 20906, 20907, 20908, 20909, 20911, 20912, 20913, 20914, 20915, 20916,
      20917, 20918, 20919, 20910},
     notSrc},
    {{20920}, [](const Facts& f) { return !f.shownAsLabel && f.hasParent && f.canShowAsLabel; }},
    {{20921}, [](const Facts& f) { return f.shownAsLabel; }},
    {{20848, 20849, 20850, 20855, 20856}, se},
    {{20851, 20852}, [](const Facts& f) { return f.boundToMark; }},
};

}  // namespace

// Changes the entry in place when the id is known and appends it otherwise, so computing the
// states again for the same ids flips flags without lengthening the list.
void PVCommandStates::Set(PVInt32 id, bool enabled) {
  for (Entry& entry : entries_)
    if (entry.id == id) {
      entry.enabled = enabled;
      return;
    }
  // Room is requested in steps rather than left to the vector: 40 entries at first, then 60 once
  // 40 are full, then 80.
  if (entries_.capacity() == entries_.size()) entries_.reserve(entries_.empty() ? 40 : entries_.size() + 20);
  entries_.push_back({id, enabled});
}

// An empty result means that no state was set for the id, and a caller must tell it from a stored
// false: after a computation 20603 yields false, not an empty result.
std::optional<bool> PVCommandStates::IsEnabled(PVInt32 id) const {
  for (const Entry& entry : entries_)
    if (entry.id == id) return entry.enabled;
  return std::nullopt;
}

void pvComputeCommandStates(const PVCommandFacts& facts, PVCommandStates& states) {
  for (const Row& row : kRows) {
    // Evaluated once per row, so all ids of a row share one answer even where the condition asks
    // the writing tools.
    const bool enabled = row.enabled(facts);
    for (PVInt32 id : row.ids) states.Set(id, enabled);
  }
  // One id per named position of the editor.
  for (PVInt32 i = 0; i < facts.namedPositions; ++i) states.Set(1000 + i, true);
}
