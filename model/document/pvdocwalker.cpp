#include "model/document/pvdocwalker.h"

#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/storage/pvnodecount.h"

#include <algorithm>
#include <string>

namespace {

// Puts a 0 after a run of text for the time of one VisitText call and puts
// the replaced unit back however the call ends.
class RunTerminator {
public:
  // A unit that is 0 already (the text's end, a placeholder) is not written:
  // an empty text shares one constant terminator and has no block to write.
  RunTerminator(PVWChar*& place, PVWChar& saved, PVWChar* at) : place_(place), saved_(saved) {
    place_ = at;
    saved_ = *at;
    if (saved_) *at = 0;
  }
  ~RunTerminator() {
    if (saved_) *place_ = saved_;
    place_ = nullptr;
    saved_ = 0;
  }
  RunTerminator(const RunTerminator&) = delete;
  RunTerminator& operator=(const RunTerminator&) = delete;

private:
  PVWChar*& place_;
  PVWChar& saved_;
};

// Runs of a container count as text when it holds text and is no entity
// reference (whose content is written as the reference).
bool HoldsWalkableText(const PVNode* node) {
  return node->HasText() && node->GetKind() != kKindEntityRef;
}

// The positions of a container: its text, or for a node without text every
// position up to its last child (whose anchor is such a node's length).
PVUInt32 Extent(const PVNode* node) {
  const PVUInt32 length = node->GetLength();
  if (node->HasText()) return length;
  const PVNode* last = node->LastChild();
  return last ? std::max(length, last->GetAnchor() + 1) : length;
}

// The node's last child anchored before the offset, searched from `near`, a
// child of the node met lately (anything else, null included, falls back to
// the node's own search): it costs the distance from there, so a walk
// through the children in order costs nothing per child however many there
// are.
PVNode* LastChildBeforeNear(const PVNode* node, PVUInt32 offset, const PVNode* near) {
  if (!near || near->GetParent() != node) return node->LastChildBefore(offset);
  PVNode* c = const_cast<PVNode*>(near);
  if (c->GetAnchor() < offset) {
    while (c->GetNext() && c->GetNext()->GetAnchor() < offset) c = c->GetNext();
    return c;
  }
  while (c && c->GetAnchor() >= offset) c = c->GetPrev();
  return c;
}

PVNode* FirstChildAtOrAfterNear(const PVNode* node, PVUInt32 offset, const PVNode* near) {
  PVNode* before = LastChildBeforeNear(node, offset, near);
  return before ? before->GetNext() : node->GetFirstChild();
}

}  // namespace

// The state of one walk of a PVDocWalker.
class PVDocWalk {
public:
  struct Options {
    bool limited;
    bool backward;
    bool hiddenToo;
    bool skipMarked;
  };

  PVDocWalk(PVDocWalker& span, const Options& options) : span_(span), options_(options) {}

  PVInt32 Run() {
    Start();
    PVInt32 last = span_.WalkBegin();
    if (last == 0) return span_.WalkEnd(0);
    bool reachedEnd = false;
    while (true) {
      const Step step = options_.backward ? StepBackward() : StepForward();
      if (step.stopped) {
        last = step.answer;
        break;
      }
      if (step.answered) last = step.answer;
      if (step.finished) {
        reachedEnd = true;
        break;
      }
    }
    return span_.WalkEnd((last & ~0xFF) | (reachedEnd ? 1 : 0));
  }

private:
  struct Step {
    bool stopped = false;   // a hook answered 0
    bool finished = false;  // the walk reached its end
    bool answered = false;  // a hook was called
    PVInt32 answer = 0;
  };

  void Start() {
    node_ = span_.GetContainer();
    if (!node_) return;
    const PVUInt32 length = Extent(node_);
    const PVUInt32 start = std::min(span_.GetStart(), length);
    const PVUInt32 end = std::clamp(span_.GetEnd(), start, length);
    if (options_.limited) {
      limit_ = node_;
      limitStop_ = options_.backward ? start : end;
      pos_ = options_.backward ? end : start;
    } else {
      pos_ = span_.GetActiveEnd() == 1 ? end : start;
    }
    Place(pos_, pos_);
  }

  void Place(PVUInt32 start, PVUInt32 end) { span_.Set(start, end, node_, false); }

  // The stop of the current container: the walk's stop in the limit
  // container, else its end (forward) or start (backward).
  PVUInt32 StopOffset() const {
    if (node_ == limit_) return limitStop_;
    return options_.backward ? 0 : Extent(node_);
  }

  bool Skipped(const PVNode* child) const {
    if (options_.skipMarked && child->HasFlags(kNodeWalkSkip)) return true;
    return !options_.hiddenToo && child->IsHidden();
  }

  Step VisitRun(PVUInt32 a, PVUInt32 b) {
    Step step;
    step.answered = true;
    Place(a, b);
    if (HoldsWalkableText(node_)) {
      const PVTextBuffer& buffer = static_cast<PVContentNode*>(node_)->GetTextBuffer();
      if (buffer.IsShared()) {
        // Other nodes read the block: the run is terminated in a copy.
        const std::u16string run(buffer.GetText() + a, b - a);
        step.answer = span_.VisitText(run.c_str(), b - a);
      } else {
        PVWChar* text = const_cast<PVWChar*>(buffer.GetText());
        RunTerminator terminator(span_.terminatorPlace_, span_.savedUnit_, text + b);
        step.answer = span_.VisitText(text + a, b - a);
      }
    } else {
      step.answer = span_.VisitEmpty(node_, a, b);
    }
    step.stopped = step.answer == 0;
    return step;
  }

  Step VisitEmptyContainer() {
    Step step;
    step.answered = true;
    Place(0, 0);
    step.answer = span_.VisitEmpty(node_, 0, 0);
    step.stopped = step.answer == 0;
    return step;
  }

  // Offers a child to EnterNode; positions the walk by the answer.
  Step AtChild(PVNode* child, PVUInt32 before, PVUInt32 after) {
    Step step;
    if (Skipped(child)) {
      pos_ = after;
      return step;
    }
    Place(before, before);
    step.answered = true;
    step.answer = span_.EnterNode(child);
    switch (step.answer) {
      case PVDocWalker::kStopWalk:
        step.stopped = true;
        break;
      case PVDocWalker::kEnterNode:
        node_ = child;
        pos_ = options_.backward ? Extent(child) : 0;
        visitedHere_ = false;
        break;
      case PVDocWalker::kStepOverNode:
        pos_ = after;
        break;
      default:  // the hook moved the span: go on from there
        node_ = span_.GetContainer();
        if (!node_) {
          step.finished = true;
          return step;
        }
        pos_ = std::min(options_.backward ? span_.GetEnd() : span_.GetStart(), Extent(node_));
        visitedHere_ = true;
        break;
    }
    return step;
  }

  Step AtStop() {
    Step step;
    const bool emptyNoText = !HoldsWalkableText(node_) && Extent(node_) == 0 && !visitedHere_;
    if (emptyNoText) {
      visitedHere_ = true;
      step = VisitEmptyContainer();
      if (step.stopped) return step;
    }
    PVNode* parent = node_->GetParent();
    if (node_ == limit_ || !parent) {
      step.finished = true;
      Place(pos_, pos_);
      return step;
    }
    PVNode* left = node_;
    pos_ = options_.backward ? left->GetAnchor() : left->GetAnchor() + 1;
    node_ = parent;
    span_.MeetChild(left);
    visitedHere_ = true;
    Place(pos_, pos_);
    step.answered = true;
    step.answer = span_.LeaveContainer(left);
    step.stopped = step.answer == 0;
    return step;
  }

  Step StepForward() {
    if (!node_) return Step{false, true, false, 0};
    const PVUInt32 stop = StopOffset();
    if (pos_ >= stop) return AtStop();
    PVNode* next = FirstChildAtOrAfterNear(node_, pos_, span_.LastMetChild());
    if (next) span_.MeetChild(next);
    if (next && next->GetAnchor() == pos_) return AtChild(next, pos_, pos_ + 1);
    const PVUInt32 runEnd = next ? std::min(next->GetAnchor(), stop) : stop;
    visitedHere_ = true;
    Step step = VisitRun(pos_, runEnd);
    if (!step.stopped) pos_ = runEnd;
    return step;
  }

  Step StepBackward() {
    if (!node_) return Step{false, true, false, 0};
    const PVUInt32 stop = StopOffset();
    if (pos_ <= stop) return AtStop();
    PVNode* prev = LastChildBeforeNear(node_, pos_, span_.LastMetChild());
    if (prev) span_.MeetChild(prev);
    if (prev && prev->GetAnchor() + 1 == pos_) return AtChild(prev, pos_, prev->GetAnchor());
    const PVUInt32 runStart = prev ? std::max(prev->GetAnchor() + 1, stop) : stop;
    visitedHere_ = true;
    Step step = VisitRun(runStart, pos_);
    if (!step.stopped) pos_ = runStart;
    return step;
  }

  PVDocWalker& span_;
  const Options options_;
  PVNode* node_ = nullptr;   // the container being walked
  PVUInt32 pos_ = 0;         // the walk's position in it
  PVNode* limit_ = nullptr;  // the span's container in a limited walk
  PVUInt32 limitStop_ = 0;   // the other end of the span in the limit container
  bool visitedHere_ = true;  // something of the current container was offered
};

PVInt32 PVDocWalker::Walk(bool limited, bool backward, bool hiddenToo, bool skipMarked) {
  return PVDocWalk(*this, {limited, backward, hiddenToo, skipMarked}).Run();
}

void PVDocWalker::MeetChild(PVNode* child) {
  lastMet_ = child;
  lastMetStamp_ = pvDeletedNodeCount();
}

const PVNode* PVDocWalker::LastMetChild() const {
  return lastMetStamp_ == pvDeletedNodeCount() ? lastMet_ : nullptr;
}

PVInt32 PVDocWalker::VisitText(const PVWChar*, PVUInt32) { return 1; }
PVInt32 PVDocWalker::VisitEmpty(PVNode*, PVUInt32, PVUInt32) { return 1; }
PVInt32 PVDocWalker::EnterNode(PVNode*) { return kEnterNode; }
PVInt32 PVDocWalker::LeaveContainer(PVNode*) { return 1; }
