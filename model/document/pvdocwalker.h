#pragma once

#include "model/document/pvspan.h"

// A span that walks the document piece by piece from its position, moving
// itself through the tree and calling hooks that subclasses override: writing
// a span's markup or plain text, searching, counting. The base hooks accept
// everything and do nothing.
class PVDocWalker : public PVSpan {
public:
  // EnterNode answers; 3 or more means the hook has moved the span itself and
  // the walk goes on from there.
  enum EnterAnswer : int { kStopWalk = 0, kEnterNode = 1, kStepOverNode = 2, kMovedSpan = 3 };

  explicit PVDocWalker(PVNode* container = nullptr, PVUInt32 start = 0, PVUInt32 end = 0)
      : PVSpan(container, start, end) {}
  explicit PVDocWalker(const PVSpan& span) : PVSpan(span) {}
  // A copy starts without the original's last child met.
  PVDocWalker(const PVDocWalker& other) : PVSpan(other) {}
  PVDocWalker* Clone() const override { return new PVDocWalker(*this); }

  // limited: only the span's range; else from its active end to the end (or
  // the start) of the document. backward: reverse document order. hiddenToo:
  // offer hidden children to EnterNode too. skipMarked: step over children
  // with node flag 0x80 without a hook. Returns what WalkEnd returns; WalkEnd
  // gets the last hook's answer with its low byte 1 when the walk reached its
  // end and 0 when a hook stopped it.
  PVInt32 Walk(bool limited, bool backward, bool hiddenToo, bool skipMarked);

  // Hooks; an answer of 0 stops the walk.
  virtual PVInt32 WalkBegin() { return 1; }
  // A run of text between two children or a child and an end of the walk,
  // 0-terminated for the time of the call; the span covers the run.
  virtual PVInt32 VisitText(const PVWChar* text, PVUInt32 length);
  // A run of a container that holds no text (or an entity reference), and an
  // empty such container when the walk reaches its stop.
  virtual PVInt32 VisitEmpty(PVNode* container, PVUInt32 start, PVUInt32 offset);
  virtual PVInt32 EnterNode(PVNode* node);
  virtual PVInt32 LeaveContainer(PVNode* container);
  virtual PVInt32 WalkEnd(PVInt32 result) { return result; }

  // While VisitText runs: where the temporary 0 stands and the unit it replaced.
  PVWChar* GetTerminatorPlace() const { return terminatorPlace_; }
  PVWChar GetSavedUnit() const { return savedUnit_; }

private:
  friend class PVDocWalk;

  // The child the walks met last, so that the next child is found from it
  // rather than searched for by offset: a walker that stops after every
  // piece and starts again where it stopped stays linear over very many
  // children. Kept only while no node is deleted.
  void MeetChild(PVNode* child);
  const PVNode* LastMetChild() const;

  PVWChar* terminatorPlace_ = nullptr;
  PVWChar savedUnit_ = 0;
  PVNode* lastMet_ = nullptr;
  PVUInt64 lastMetStamp_ = 0;
};
