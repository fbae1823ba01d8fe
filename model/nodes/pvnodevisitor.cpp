#include "model/nodes/pvnodevisitor.h"

#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvspan.h"

#include <algorithm>

void PVNodeVisitor::WalkNode(PVNode* node, bool withMarks) {
  WalkRange(node, 0, node->GetLength(), withMarks);
}

void PVNodeVisitor::WalkSpan(const PVSpan& span, bool withMarks) {
  WalkRange(span.GetContainer(), span.GetStart(), span.GetEnd(), withMarks);
}

void PVNodeVisitor::WalkRange(PVNode* node, PVUInt32 start, PVUInt32 end, bool withMarks) {
  if (!node) return;
  end = std::min(end, node->GetLength());
  // The children are taken in sibling order, so a walk costs one pass over
  // the text and the children however many there are.
  PVNode* child = node->FirstChildAtOrAfter(start);
  PVUInt32 pos = start;
  while (pos < end) {
    PVUInt32 runEnd = end;
    if (withMarks) {
      EmitMarkBoundaries(node, pos, runEnd);
      while (child && child->GetAnchor() < pos) child = child->GetNext();
      if (pos >= end) break;
    }
    const PVUInt32 before = pos;
    VisitChildAt(child, pos, runEnd);
    EmitTextRun(node, pos, runEnd);
    // A placeholder without a child anchored there holds nothing to write.
    if (pos == before) ++pos;
    while (child && child->GetAnchor() < pos) child = child->GetNext();
  }
  if (withMarks) {
    PVUInt32 runEnd = pos;
    EmitMarkBoundaries(node, pos, runEnd);
  }
}

void PVNodeVisitor::VisitChildAt(PVNode* child, PVUInt32& pos, PVUInt32 runEnd) {
  if (pos >= runEnd || !child || child->GetAnchor() != pos) return;
  Dispatch(child);
  ++pos;
}

void PVNodeVisitor::Dispatch(PVNode* child) {
  switch (child->GetKind()) {
    case kKindEntityRef: VisitEntityRef(child); break;
    case kKindCharRef: VisitCharRef(child); break;
    case kKindComment: VisitComment(child); break;
    case kKindPI: VisitPI(child); break;
    case kKindElement:
    case kKindAttrElement:
    case kKindTableInfoElement:
    case kKindTableElement: VisitElement(child); break;
    case kKindMarkedSection: VisitMarkedSection(child); break;
    default: break;  // text markers and the rest hold nothing to write
  }
}

void PVNodeVisitor::EmitTextRun(PVNode* node, PVUInt32& pos, PVUInt32 runEnd) {
  if (pos >= runEnd || !node->HasText()) return;
  const PVWChar* text = static_cast<PVContentNode*>(node)->GetText();
  PVUInt32 n = 0;
  while (pos + n < runEnd && text[pos + n] != 0) ++n;
  if (n == 0) return;
  if (walkMode_ == kTrimEdgeLineFeeds && node->IsElement()) {
    if (pos == 0 && text[0] == u'\n') {
      VisitChar(node, 0);
      pos = 1;
      return;
    }
    if (pos + n == node->GetLength() && text[pos + n - 1] == u'\n') {
      if (--n == 0) {
        VisitChar(node, pos);
        ++pos;
        return;
      }
    }
  }
  if (IsElementContent(node))
    VisitElementContentText(node, pos, n);
  else
    VisitText(node, pos, n);
  pos += n;
}

bool PVNodeVisitor::IsElementContent(const PVNode* node) const {
  if (!node->IsElement() || !document_) return false;
  const PVDocType* doctype = document_->GetDocType();
  return doctype && doctype->GetContentKind(node->GetElementId()) == kPVContentElement;
}
