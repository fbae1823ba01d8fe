/*
 * Moves a span from its present extent to the next match in the document tree, forward or
 * backward. Search sets up a range and Walk searches it, then climbs to the parent and goes on
 * beside the node just left. SearchForward and SearchBackward take the text between children and
 * descend through SearchChild, while TestText hands each piece of text to the subclass's
 * SearchRange. The pattern chain in first_ must be told of nodes entered and left in step with
 * this descent. After a wrap, stop_ and passedStart_ end the second pass near where the find
 * began.
 */
#include "commands/find/pvmatchspan.h"

#include "base/encoding/pvcharclasses.h"
#include "commands/find/pvfindfeedback.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

namespace {

enum : PVUInt16 {
  kMsgContinueFromEnd = 3686,    // backward find reached the start
  kMsgContinueFromStart = 3687,  // forward find reached the end
};

const PVWChar* textOf(const PVNode& node) { return static_cast<const PVContentNode&>(node).GetText(); }

// Folded content is not searched: neither a node hidden in the views nor
// one shown as a label.
bool isFolded(const PVNode& node) { return node.IsHidden() || node.HasFlags(kNodeCollapsedTags); }

}  // namespace

// A child takes up one position at its anchor, so the text after it starts at the anchor plus 1.
// With children at 3 and 7, offset 5 lies in the text from 4 to 7.
PVUInt32 pvSegmentStart(const PVNode& container, PVUInt32 offset) {
  const PVNode* before = container.LastChildBefore(offset);
  return before ? before->GetAnchor() + 1 : 0;
}

PVUInt32 pvSegmentEnd(const PVNode& container, PVUInt32 offset) {
  const PVNode* next = container.FirstChildAtOrAfter(offset);
  return next ? next->GetAnchor() : container.GetLength();
}

PVMatchSpan::PVMatchSpan(PVDocument& document)
    : PVSpan(document.GetRoot(), 0, 0), document_(document), first_(document) {
  // Content that an edit takes out leaves the span behind where it was: a
  // tracking span would follow it into the edit's scratch document and go
  // down with it, while its owner still holds it.
  SetTrackFlag(false);
  if (PVDocRoot* root = GetRootNode()) root->AddSpan(this);
}

PVMatchSpan::~PVMatchSpan() {
  // The root is asked first, since it may no longer list this span.
  if (PVDocRoot* root = GetRootNode(); root && root->HasSpan(this)) root->RemoveSpan(this);
}

void PVMatchSpan::SetWholeWords(bool on) { wordClasses_ = on ? &pvProgramWordClasses() : nullptr; }

bool PVMatchSpan::SetPattern(const PVWChar* text, PatternKind kind) {
  // Cleared before compiling, so a pattern that fails leaves no find text behind.
  findText_.clear();
  if (!text || !*text) {
    if (!first_.HasItems()) return false;
    markupOnly_ = true;
    return true;
  }
  markupOnly_ = false;
  bool compiled = false;
  switch (kind) {
    case PatternKind::kFindText: compiled = CompileTextPattern(text); break;
    case PatternKind::kRegExp: compiled = CompileRegExpPattern(text); break;
    case PatternKind::kElement: compiled = CompileElementPattern(text); break;
    case PatternKind::kEntity: compiled = CompileEntityPattern(text); break;
  }
  if (compiled) findText_ = text;
  return compiled;
}

const PVWChar* PVMatchSpan::GetErrorText() const { return first_.GetErrorText(); }
PVInt32 PVMatchSpan::GetErrorPosition() const { return first_.GetErrorPosition(); }

std::u16string PVMatchSpan::ExpandReplacement(const std::u16string& templateText) {
  return templateText;
}

// ---- The find ----

bool PVMatchSpan::Search(PVFindFeedback* feedback) {
  PVNode* container = GetContainer();
  if (!container || !container->HasText()) return false;
  PVNode* const startedIn = container;
  stop_ = false;
  emptyMatchAtStart_ = false;
  wrapped_ = false;
  passedStart_ = false;
  startContainer_ = container;
  // A forward find begins at the span's end and a backward one at its start, so the present match
  // is not found again until the find wraps.
  startOffset_ = forward ? GetEnd() : GetStart();

  Range range = forward ? Range{container, GetEnd(), container->GetLength()}
                        : Range{container, 0, GetStart()};
  // Only the range is moved to a word boundary. startOffset_ keeps the true start for the wrapped
  // pass.
  if (wordClasses_) AlignToWords(range);
  bool found = Walk(range);
  if (!found) {
    if (feedback) {
      feedback->SetReportFailure(true);
      if (!wrap) {
        // Agreeing to go on sets the public wrap option itself, so later finds with this span wrap
        // without asking. Declining turns the failure report off again.
        if (feedback->AskContinue(forward ? kMsgContinueFromStart : kMsgContinueFromEnd)) wrap = true;
        else feedback->SetReportFailure(false);
      }
    }
    if (!wrap) return false;
    PVNode* root = document_.GetRoot();
    if (!root) return false;
    wrapped_ = true;
    stop_ = false;
    // When the find began in the root itself, only the part not yet searched is left: a forward
    // find from 40 takes 0 to 40 now. The root is never entered as a child, so passedStart_ must
    // be set here. In the other case the whole root is walked, and ShouldEnter and LeaveNode end
    // the pass.
    if (root == startContainer_) {
      passedStart_ = true;
      range = forward ? Range{root, 0, startOffset_} : Range{root, startOffset_, root->GetLength()};
    } else {
      range = Range{root, 0, root->GetLength()};
    }
    found = Walk(range);
  }
  // A markup-only find leaves a collapsed span as its normal result, so it does not count as an
  // empty match.
  if (found) emptyMatchAtStart_ = !markupOnly_ && IsCollapsed() && GetContainer() == startedIn;
  return found;
}

bool PVMatchSpan::Walk(Range range) {
  first_.Reset(*range.container);
  while (!stop_) {
    if (SearchContainer(range)) return true;
    if (stop_) break;
    PVNode& node = *range.container;
    // Leaving the start container after a wrap sets stop_, which ends the loop before the parent
    // is searched.
    LeaveNode(node);
    PVNode* parent = node.GetParent();
    if (!parent) return false;
    range = forward ? Range{parent, node.GetAnchor() + 1, parent->GetLength()}
                    : Range{parent, 0, node.GetAnchor()};
  }
  return false;
}

bool PVMatchSpan::SearchContainer(const Range& range) {
  return forward ? SearchForward(range) : SearchBackward(range);
}

// Takes text and children in document order. With a child at 4 in a range of 0 to 10, it tests the
// text 0 to 4, then the child, then the text 5 to 10.
bool PVMatchSpan::SearchForward(const Range& range) {
  PVUInt32 from = range.from;
  for (;;) {
    PVNode* child = range.container->FirstChildAtOrAfter(from);
    if (child && child->GetAnchor() >= range.to) child = nullptr;
    const PVUInt32 to = child ? child->GetAnchor() : range.to;
    PVUInt32 start = 0;
    PVUInt32 end = 0;
    if (!markupOnly_ && TestText(range, from, to, start, end)) {
      Set(start, end, range.container);
      return true;
    }
    if (!child) return false;
    if (SearchChild(*child)) return true;
    // SearchChild also answers false when the pass was stopped, so stop_ has to be tested before
    // going on to the next text.
    if (stop_) return false;
    from = child->GetAnchor() + 1;
  }
}

// The text match with the greatest end wins unless a child after it holds
// a match of its own.
bool PVMatchSpan::SearchBackward(const Range& range) {
  bool haveText = false;
  PVUInt32 bestStart = 0;
  PVUInt32 bestEnd = 0;
  for (PVUInt32 from = range.from; !markupOnly_ && from <= range.to;) {
    PVNode* child = range.container->FirstChildAtOrAfter(from);
    if (child && child->GetAnchor() >= range.to) child = nullptr;
    const PVUInt32 to = child ? child->GetAnchor() : range.to;
    PVUInt32 start = 0;
    PVUInt32 end = 0;
    if (from <= to && TestText(range, from, to, start, end)) {
      // The text is searched from the front, and all its matches are tried to find the last. Going
      // on from start + 1 finds overlapping ones: "aa" in "aaa" gives 0..2 and then 1..3, which
      // wins. The strict comparison keeps the longer of two matches with the same end: a+ in
      // "baaa" gives 1..4, and the later 2..4 and 3..4 do not replace it.
      if (!haveText || end > bestEnd) {
        bestStart = start;
        bestEnd = end;
        haveText = true;
      }
      from = start + 1;
      continue;
    }
    if (!child) break;
    from = child->GetAnchor() + 1;
  }
  for (PVNode* child = range.container->LastChildBefore(range.to);
       child && child->GetAnchor() >= range.from; child = child->GetPrev()) {
    // Children before the end of the best text match come earlier in the document than that match,
    // so they can't win. With a match ending at 6 and children at 2 and 8, only the child at 8 is
    // searched.
    if (haveText && child->GetAnchor() < bestEnd) break;
    if (SearchChild(*child)) return true;
    if (stop_) return false;
  }
  if (!haveText) return false;
  Set(bestStart, bestEnd, range.container);
  return true;
}

// EnterNode is paired with LeaveNode on each path that fails. On a match LeaveNode is left out, so
// first_ still holds the chain the match lies in.
bool PVMatchSpan::SearchChild(PVNode& child) {
  if (!ShouldEnter(child)) return false;
  if (first_.EnterNode(child) && markupOnly_ && child.CanTakeText()) {
    Set(0, 0, &child);
    return true;
  }
  if (SearchContainer(Range{&child, 0, child.GetLength()})) return true;
  LeaveNode(child);
  return false;
}

bool PVMatchSpan::ShouldEnter(PVNode& child) {
  // After a wrap, the children of the start container on the far side of the start offset were
  // covered by the first pass. The text up to such a child has been tested by then, so the match
  // the find began on can be found again.
  if (wrapped_ && passedStart_ && child.GetParent() == startContainer_ &&
      (forward ? child.GetAnchor() >= startOffset_ : child.GetAnchor() < startOffset_)) {
    stop_ = true;
    return false;
  }
  // Noted before the test for folding, so it holds even when the start container itself is not
  // entered.
  if (wrapped_ && &child == startContainer_) passedStart_ = true;
  return !isFolded(child) && child.HasText();
}

void PVMatchSpan::LeaveNode(PVNode& node) {
  if (wrapped_ && &node == startContainer_) stop_ = true;
  first_.LeaveNode(node);
}

bool PVMatchSpan::TestText(const Range& range, PVUInt32 from, PVUInt32 to, PVUInt32& start,
                           PVUInt32& end) {
  PVNode& container = *range.container;
  if (!container.CanTakeText() || !container.HasText() || !first_.IsSatisfied()) return false;
  // A match that begins or ends inside a character is passed over.
  for (PVUInt32 at = from; at <= to; at = start + 1) {
    if (!SearchRange(container, pvSegmentStart(container, from), at, to, range.to, start, end)) return false;
    if (!pvSplitsCharacter(&container, start) && !pvSplitsCharacter(&container, end)) return true;
  }
  return false;
}

void PVMatchSpan::AlignToWords(Range& range) const {
  PVNode& container = *range.container;
  if (!container.HasText()) return;
  const PVWChar* text = textOf(container);
  if (forward) {
    const PVUInt32 segmentStart = pvSegmentStart(container, range.from);
    const PVUInt32 segmentEnd = pvSegmentEnd(container, range.from);
    const PVWChar* segment = text + segmentStart;
    // A start in the middle of a word moves to the next word: in "foobar baz" a start of 3 becomes
    // 7. The result is held to the segment's end, so that the child there is still searched.
    if (range.from >= segmentEnd || wordClasses_->IsWordStart(segment, text + range.from)) return;
    const PVWChar* next = wordClasses_->NextWordStart(text + range.from);
    range.from = next ? PVUInt32(next - text) : segmentEnd;
    if (range.from > segmentEnd) range.from = segmentEnd;
    return;
  }
  const PVUInt32 segmentStart = range.to ? pvSegmentStart(container, range.to - 1) : 0;
  const PVWChar* segment = text + segmentStart;
  // Going backward, the last character of the range must end a word: in "foo barbaz" an end of 7
  // falls back to 3, just after "foo". With no word end found the text part becomes empty, but the
  // child before it stays in the range.
  if (range.to <= segmentStart || wordClasses_->IsWordEnd(segment, text + range.to - 1)) return;
  const PVWChar* last = wordClasses_->LastWordEnd(segment, text + range.to);
  range.to = last ? PVUInt32(last - text) + 1 : segmentStart;
}
