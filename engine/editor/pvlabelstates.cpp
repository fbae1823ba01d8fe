// The tag-label state of nodes: a node shown collapsed to its tag label in
// the document views (flag 0x10), and the state kept for it, which the
// structure view shows as open or closed (flag 0x200). The two can be
// brought into step in either direction and put back afterwards.
#include "engine/editor/pvdoceditor.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"

namespace {

constexpr PVUInt32 kLabel = kNodeCollapsedTags;
constexpr PVUInt32 kKept = 0x200;

// The span over the node in its parent.
PVSpan spanOver(PVNode* node) {
  PVSpan span(node, 0, 0);
  span.SelectNode();
  return span;
}

}  // namespace

bool PVDocEditor::ChangeSubtreeLabels(PVNode* node, bool apply, std::vector<PVNode*>& list, bool pin) {
  if (!node) return false;
  const bool label = node->HasFlags(kLabel);
  const bool kept = node->HasFlags(kKept);
  // pin: the kept state follows the label state (kept = shown open);
  // otherwise the label state follows the kept one.
  PVUInt32 set = 0, clear = 0;
  if (pin && !label && !kept) set = kKept;
  else if (pin && label && kept) clear = kKept;
  else if (!pin && kept && label) clear = kLabel;
  else if (!pin && !kept && !label && CanShowAsLabel(node)) set = kLabel;

  bool changed = false;
  if (set || clear) {
    const PVSpan span = spanOver(node);
    if (apply) InvalidateSpanRecords(span, !pin);
    node->SetFlags(set);
    node->ClearFlags(clear);
    if (apply && !list.empty()) list.push_back(nullptr);
    list.push_back(node);
    // The node's span covers its content: the children change with it.
    for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
      ChangeSubtreeLabels(child, false, list, pin);
    if (apply) ReformatSpan(span, !pin);
    changed = true;
  } else {
    for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
      changed |= ChangeSubtreeLabels(child, apply, list, pin);
  }
  return changed;
}

void PVDocEditor::CollectLabelChanges(std::vector<PVNode*>& list, bool pin) {
  list.clear();
  PVDocument* document = GetDocument();
  if (!document) return;
  BeginViewUpdate();
  for (PVNode* child = document->GetRoot()->GetFirstChild(); child; child = child->GetNext())
    ChangeSubtreeLabels(child, true, list, pin);
  EndViewUpdate(false);
}

void PVDocEditor::ApplyKeptLabels(const std::vector<PVNode*>& list, bool keep) {
  BeginViewUpdate();
  for (std::size_t first = 0; first < list.size();) {
    std::size_t end = first;
    while (end < list.size() && list[end]) ++end;
    if (end > first) {
      const PVSpan span = spanOver(list[first]);
      InvalidateSpanRecords(span, !keep);
      for (std::size_t i = first; i < end; ++i) {
        PVNode* node = list[i];
        if (keep) {
          node->HasFlags(kLabel) ? node->SetFlags(kKept) : node->ClearFlags(kKept);
        } else if (!node->HasFlags(kKept)) {
          node->ClearFlags(kLabel);
        } else if (!node->HasFlags(kLabel) && CanShowAsLabel(node)) {
          node->SetFlags(kLabel);
        }
      }
      ReformatSpan(span, !keep);
    }
    first = end + 1;
  }
  EndViewUpdate(false);
}

void PVDocEditor::SetNodeLabelState(PVNode* node, bool apply, bool label) {
  if (!node || !node->GetParent()) return;
  const PVSpan span = spanOver(node);
  SelectSpan(PVSpan(span.GetContainer(), span.GetStart(), span.GetStart()));
  BeginViewUpdate();
  InvalidateSpanRecords(span, apply);
  if (viewOptions_.keepViewsInSync) {
    if (label) {
      if (CanShowAsLabel(node)) node->SetFlags(kLabel);
      node->ClearFlags(kKept);
    } else {
      node->ClearFlags(kLabel);
      node->SetFlags(kKept);
    }
  } else if (!apply) {
    node->HasFlags(kKept) ? node->ClearFlags(kKept) : node->SetFlags(kKept);
  } else if (!label) {
    node->ClearFlags(kLabel);
  } else if (CanShowAsLabel(node)) {
    node->SetFlags(kLabel);
  }
  ReformatSpan(span, apply);
  EndViewUpdate(false);
}
