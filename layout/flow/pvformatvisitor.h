#pragma once

#include "base/core/pvtypes.h"

class PVLayoutBox;
class PVBoxListHead;
struct PVLayoutCursor;

// Walks layout records in document order and hands each to an operation of
// the formatter that derives from it; the visitor only dispatches. Clearing
// the continue flag ends the walk.
class PVFormatVisitor {
public:
  virtual ~PVFormatVisitor() = default;

  void VisitRecord(PVLayoutBox* record, PVInt32 offset);
  // The records from first up to, not including, end.
  void VisitRange(PVLayoutBox* first, PVLayoutBox* end);
  void VisitChildren(PVBoxListHead* list);
  // The rest of the document from a place, leaving every enclosing
  // container on the way up; stops at a root, table or row.
  void VisitFrom(const PVLayoutCursor& from);
  void VisitRoot(PVLayoutBox* root);

  bool continueWalk = true;

protected:
  virtual void VisitText(PVLayoutBox*, PVInt32 /*offset*/, PVInt32 /*length*/) {}
  virtual void VisitCharGlyph(PVLayoutBox*) {}
  virtual void VisitObjectItem(PVLayoutBox*) {}
  virtual void VisitObjectElement(PVLayoutBox*) {}
  virtual void VisitReferenceLabel(PVLayoutBox*) {}
  virtual void VisitObject(PVLayoutBox*) {}
  virtual void VisitFloat(PVLayoutBox*) {}
  virtual void VisitTable(PVLayoutBox*) {}
  // Kinds 7, 8 and 9.
  virtual void EnterInline(PVLayoutBox*) {}
  virtual void LeaveInline(PVLayoutBox*) {}
  // Kinds 10 and 11.
  virtual void EnterBlock(PVLayoutBox*) {}
  virtual void LeaveBlock(PVLayoutBox*) {}
  // Kind 13.
  virtual void EnterGenerated(PVLayoutBox*) {}
  virtual void LeaveGenerated(PVLayoutBox*) {}

private:
  void Leave(PVLayoutBox* record);
};
