/*
 * Translates a marked section's status word into the pane's controls and back, picks the message
 * number that describes it and sizes the list's name column. The functions keep no state, so the
 * pane may call them in any order.
 */
#include "panes/markedsections/pvmarkedsectionstatusview.h"

#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvmarkedsectionstatus.h"

#include <algorithm>
#include <string_view>

namespace MS = PVMarkedSectionStatus;

namespace {

constexpr PVUInt16 kStatusBits = 0x1F;
constexpr int kMaxNameColumn = 18;

}  // namespace

PVMarkedSectionControls pvMarkedSectionControlsOf(PVUInt16 status) {
  PVMarkedSectionControls controls;
  controls.ignore = (status & MS::kIgnore) != 0;
  controls.temp = (status & MS::kTemp) != 0;
  // The choice holds a single value, so CDATA wins when both content bits are set, and such a word
  // comes back from the controls without RCDATA.
  controls.content = (status & MS::kCData) ? 1 : (status & MS::kRCData) ? 2 : 0;
  return controls;
}

PVUInt16 pvMarkedSectionStatusOf(const PVMarkedSectionControls& controls) {
  PVUInt16 status = MS::kInclude;
  if (controls.ignore) MS::AddFlags(status, MS::kIgnore);
  if (controls.temp) MS::AddFlags(status, MS::kTemp);
  MS::ClearFlags(status, MS::kCData | MS::kRCData);
  if (controls.content == 1) MS::AddFlags(status, MS::kCData);
  if (controls.content == 2) MS::AddFlags(status, MS::kRCData);
  return PVUInt16(status & kStatusBits);
}

PVUInt16 pvMarkedSectionDescription(PVUInt16 status) {
  const bool temp = (status & MS::kTemp) != 0;
  // The first matching bit decides, in the order IGNORE, CDATA, RCDATA, INCLUDE: IGNORE with CDATA
  // and TEMP gives 3417, and CDATA no longer counts.
  if (status & MS::kIgnore) return temp ? 3417 : 3418;
  if (status & MS::kCData) return temp ? 3419 : 3420;
  if (status & MS::kRCData) return temp ? 3421 : 3422;
  if (status & MS::kInclude) return temp ? 3423 : 3424;
  return 3425;
}

int pvMarkedSectionNameColumn(const PVParamEntityTable* table, int nameLength) {
  int longest = 0;
  for (PVUInt16 id = table ? table->FirstId() : PVNameTable::kNoId; id != PVNameTable::kNoId; id = table->NextId(id))
    if (table->HasStatusFlags(id)) longest = std::max(longest, static_cast<int>(std::u16string_view(table->NameOf(id)).size()));
  // A longest name of 7 gives 9 and one of 16 or more gives 18; with no status entity, nameLength
  // takes its place under the same cap.
  return std::min((longest > 0 ? longest : nameLength) + 2, kMaxNameColumn);
}
