#pragma once

#include "base/core/pvtypes.h"

#include <ctime>
#include <memory>

class PVDocument;
class PVMarkAdjuster;
class PVMarkList;
class PVNode;
class PVRevisionMark;
class PVSpan;

// The revision marks of one node, found by position. Every query looks at
// active marks only, in list order, which is offset order.
class PVRevisionMarks {
public:
  explicit PVRevisionMarks(const PVNode* node);

  PVMarkList* GetList() const { return list_; }
  bool IsEmpty() const;

  // The first mark not wholly before the offset.
  PVRevisionMark* FirstCoveringOrAfter(PVUInt32 offset) const;
  // That mark, or null when it starts after the offset.
  PVRevisionMark* FindCovering(PVUInt32 offset) const;
  static PVRevisionMark* Next(PVRevisionMark* mark);
  static PVRevisionMark* Previous(PVRevisionMark* mark);
  PVRevisionMark* FirstStartingAt(PVUInt32 offset) const;
  static PVRevisionMark* NextStartingAt(PVRevisionMark* mark);
  static PVRevisionMark* PreviousStartingAt(PVRevisionMark* mark);
  PVRevisionMark* FirstDeletionAt(PVUInt32 offset) const;
  PVRevisionMark* LastDeletionAt(PVUInt32 offset) const;
  PVRevisionMark* FirstInsertionAt(PVUInt32 offset) const;
  PVRevisionMark* FirstInsertionCovering(PVUInt32 offset) const;
  PVRevisionMark* FirstDeletionCovering(PVUInt32 offset) const;
  bool HasMark(const PVRevisionMark* mark) const;

  // A new active insertion mark over the span (null for an empty span),
  // put in through the adjuster without change set.
  static PVRevisionMark* CreateMark(PVMarkAdjuster& adjuster, const PVSpan& span, const PVWChar* author,
                                    std::time_t time);
  // A new active deletion mark at the position holding the document's
  // content (null, and the document dropped, when it is empty).
  static PVRevisionMark* CreateDeletionMark(PVMarkAdjuster& adjuster, const PVSpan& position,
                                            std::unique_ptr<PVDocument> held, const PVWChar* author,
                                            std::time_t time);

private:
  PVMarkList* list_;
};

// Whether the mark's range holds the offset (an empty mark: sits at it).
bool pvMarkCovers(const PVRevisionMark* mark, PVUInt32 offset);
// Whether the node's mark list holds an active mark.
bool pvHasActiveMarks(const PVNode* node);
