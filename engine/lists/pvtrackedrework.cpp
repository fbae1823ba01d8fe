#include "engine/lists/pvtrackedrework.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvtrackingsuspension.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

std::optional<PVCaretPath> pvCaretPathFrom(const PVNode* base, const PVSpan& span) {
  PVCaretPath path{{}, span.GetStart(), span.GetEnd()};
  for (const PVNode* n = span.GetContainer(); n != base; n = n->GetParent()) {
    if (!n || !n->GetParent()) return std::nullopt;
    path.anchors.insert(path.anchors.begin(), n->GetAnchor());
  }
  return path;
}

bool pvFollowCaretPath(const PVCaretPath& path, PVNode* base, PVSpan& result) {
  PVNode* node = base;
  for (const PVUInt32 anchor : path.anchors) {
    node = node ? node->FirstChildAtOrAfter(anchor) : nullptr;
    if (!node || node->GetAnchor() != anchor) return false;
  }
  if (!node || path.end > node->GetLength()) return false;
  result.Set(path.start, path.end, node);
  return true;
}

PVTrackedRework::PVTrackedRework(PVDocEditor& editor, PVNode* container, PVUInt32 start, PVUInt32 end)
    : editor_(editor),
      container_(container),
      start_(start),
      oldLength_(end - start),
      lengthBefore_(container->GetLength()),
      old_(editor.CopySpanToNewDocument(PVSpan(container, start, end))) {}

PVTrackedRework::~PVTrackedRework() = default;

void PVTrackedRework::Exchange(PVUInt32 length, PVDocument& other) {
  PVSpan place(container_, start_, start_ + length);
  PVDocRoot* root = other.GetRoot();
  PVSpan content(root, 0, root->GetLength());
  editor_.CopySpanTo(place, content, other);
}

void PVTrackedRework::ExchangeUntracked(PVUInt32 length, PVDocument& other) {
  const PVTrackingSuspension untracked(editor_);
  Exchange(length, other);
}

void PVTrackedRework::Track() {
  newLength_ = oldLength_ + container_->GetLength() - lengthBefore_;
  result_ = editor_.CopySpanToNewDocument(PVSpan(container_, start_, start_ + newLength_));
  MakeAgain();
}

// The path from the container to the selection, when the selection lies
// in the region's first newLength positions.
std::optional<PVCaretPath> PVTrackedRework::CaretInRegion() const {
  const PVCaretPos* selection = editor_.GetSelection();
  if (!selection) return std::nullopt;
  const PVSpan at(selection->GetContainer(), selection->GetStart(), selection->GetEnd());
  std::optional<PVCaretPath> caret = pvCaretPathFrom(container_, at);
  if (!caret) return std::nullopt;
  const PVUInt32 end = start_ + newLength_;
  const bool inRegion = caret->anchors.empty() ? at.GetStart() >= start_ && at.GetEnd() <= end
                                               : caret->anchors.front() >= start_ && caret->anchors.front() < end;
  if (!inRegion) return std::nullopt;
  return caret;
}

// The tree takes the copy of the result; the selection follows into it.
void PVTrackedRework::MakeAgain() {
  const std::optional<PVCaretPath> caret = CaretInRegion();
  ExchangeUntracked(newLength_, *old_);
  Exchange(oldLength_, *result_);
  PVSpan found;
  if (caret && pvFollowCaretPath(*caret, container_, found)) editor_.SelectSpan(found);
}

// The tree holds the rework's own result again.
void PVTrackedRework::TakeBack() {
  ExchangeUntracked(newLength_, *result_);
  ExchangeUntracked(oldLength_, *old_);
}
