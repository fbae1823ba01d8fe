// The revision-mark side of the content walk.
#include "model/nodes/pvnodevisitor.h"

#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

#include <algorithm>

void PVNodeVisitor::VisitInsertion(PVRevisionMark* mark, PVUInt32) {
  WalkRange(mark->GetContainer(), mark->GetStart(), mark->GetEnd(), false);
}

void PVNodeVisitor::EmitMarkBoundaries(PVNode* node, PVUInt32& pos, PVUInt32& runEnd) {
  PVRevisionMarks marks(node);
  if (marks.IsEmpty()) return;
  const bool atEnd = pos >= runEnd;
  PVRevisionMark* mark = marks.FirstCoveringOrAfter(pos);
  // An insertion that reaches beyond the run is left alone: its text is
  // written without marks (unless the visitor clips it to the node).
  while (mark && mark->GetStart() <= pos && (atEnd || pos < runEnd)) {
    PVRevisionMark* next = PVRevisionMarks::Next(mark);
    if (mark->GetStart() == pos) {
      if (pvIsDeletionMark(mark)) {
        VisitDeletion(mark);
      } else if (const PVUInt32 end = ClipsMarksToNode() ? std::min(mark->GetEnd(), node->GetLength()) : mark->GetEnd();
                 end <= runEnd) {
        VisitInsertion(mark, runEnd);
        pos = end;
      }
    }
    mark = next;
  }
  for (; mark; mark = PVRevisionMarks::Next(mark))
    if (mark->GetStart() > pos) {
      runEnd = std::min(runEnd, mark->GetStart());
      break;
    }
}
