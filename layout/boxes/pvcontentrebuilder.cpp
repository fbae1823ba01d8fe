#include "layout/boxes/pvcontentrebuilder.h"

#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvpositions.h"

namespace {

bool buildsAgainAsItStands(PVLayoutBox& record);

// Every record of a list, and the list itself, builds again as it stands.
bool listBuildsAgain(PVBoxListHead& list) {
  if (list.GetLinesBlocks()) return false;
  for (PVLayoutBox* child = list.First(); child != &list; child = child->GetNext())
    if (!buildsAgainAsItStands(*child)) return false;
  return true;
}

// Inline content that the builders make again as it stands, which no lines
// block's run begins in: text, inline elements, references, inline
// generated text and the structure view's heads. Revision spans, objects,
// floats, tables and blocks keep their records.
bool buildsAgainAsItStands(PVLayoutBox& record) {
  if (record.GetLinesBlocks()) return false;
  switch (record.GetKind()) {
    case kBoxText: return dynamic_cast<PVTextRunBox*>(&record) || dynamic_cast<PVFixedTextBox*>(&record);
    case kBoxCharGlyph:
    case kBoxCharRefLabel: return true;
    case kBoxObject: return dynamic_cast<PVStructureHeadBox*>(&record);
    case kBoxInline:
    case kBoxGenerated: return !record.IsBlock() && listBuildsAgain(*record.GetChildList());
    default: return false;
  }
}

}  // namespace

bool pvIsOpenContainer(PVLayoutBox& record) {
  if (record.GetKind() != kBoxBlock || record.HasLetContentGo()) return false;
  PVBoxListHead& content = *record.GetChildList();
  for (PVLayoutBox* child = content.First(); child != &content; child = child->GetNext())
    if (child->IsBlock()) return true;
  return false;
}

bool pvContentMayGo(PVLayoutBox& record, PVContentRebuilder& rebuilder) {
  if (record.GetKind() != kBoxBlock || record.HasLetContentGo()) return false;
  PVBoxListHead& content = *record.GetChildList();
  return !content.IsEmpty() && listBuildsAgain(content) && !pvIsInsideCell(&record) &&
         !pvTouchesCounters(content.First(), &content) &&
         rebuilder.BuildsAgainAsItStands(static_cast<PVElementBox&>(record));
}
