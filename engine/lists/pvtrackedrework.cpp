/*
 * Copies a rework's result, then swaps it with the region's standing content as often as asked.
 * TakeResult has to run while the reworked content is in place and before the first Exchange,
 * which reads its copy. The two path functions carry the selection across the swap.
 */
#include "engine/lists/pvtrackedrework.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

std::optional<PVCaretPath> pvCaretPathFrom(const PVNode* base, const PVSpan& span) {
  PVCaretPath path{{}, span.GetStart(), span.GetEnd()};
  for (const PVNode* n = span.GetContainer(); n != base; n = n->GetParent()) {
    // The climb reached the top of the tree without meeting base, so the span lies outside it.
    if (!n || !n->GetParent()) return std::nullopt;
    path.anchors.insert(path.anchors.begin(), n->GetAnchor());
  }
  return path;
}

bool pvFollowCaretPath(const PVCaretPath& path, PVNode* base, PVSpan& result) {
  PVNode* node = base;
  for (const PVUInt32 anchor : path.anchors) {
    node = node ? node->FirstChildAtOrAfter(anchor) : nullptr;
    // The search may answer with a later child, so only an exact anchor counts; on failure result
    // stays untouched.
    if (!node || node->GetAnchor() != anchor) return false;
  }
  if (!node || path.end > node->GetLength()) return false;
  result.Set(path.start, path.end, node);
  return true;
}

PVTrackedRework::PVTrackedRework(PVDocEditor& editor, PVNode* container, PVUInt32 start, PVUInt32 end)
    : editor_(editor), container_(container), start_(start), oldLength_(end - start), lengthBefore_(container->GetLength()) {}

PVTrackedRework::~PVTrackedRework() = default;

void PVTrackedRework::TakeResult() {
  // With an old region of 20 in a container that grew from 100 to 106, the new length is 26.
  newLength_ = oldLength_ + container_->GetLength() - lengthBefore_;
  const PVUInt32 end = start_ + newLength_;
  other_ = editor_.CopySpanToNewDocument(PVSpan(container_, start_, end));
  caret_.reset();
  const PVCaretPos* selection = editor_.GetSelection();
  if (!selection) return;
  const PVSpan at(selection->GetContainer(), selection->GetStart(), selection->GetEnd());
  std::optional<PVCaretPath> caret = pvCaretPathFrom(container_, at);
  if (!caret) return;
  // A selection directly in the container may touch the region's end; a child that starts at the
  // end already lies outside.
  const bool inRegion = caret->anchors.empty() ? at.GetStart() >= start_ && at.GetEnd() <= end
                                               : caret->anchors.front() >= start_ && caret->anchors.front() < end;
  if (inRegion) caret_ = std::move(caret);
}

void PVTrackedRework::Exchange() {
  // The length to replace is that of the content standing there now, so the flag flips only after
  // the copy.
  PVSpan place(container_, start_, start_ + (holdsResult_ ? newLength_ : oldLength_));
  PVDocRoot* root = other_->GetRoot();
  PVSpan content(root, 0, root->GetLength());
  editor_.CopySpanTo(place, content, *other_);
  holdsResult_ = !holdsResult_;
  PVSpan found;
  if (holdsResult_ && caret_ && pvFollowCaretPath(*caret_, container_, found)) editor_.SelectSpan(found);
}
