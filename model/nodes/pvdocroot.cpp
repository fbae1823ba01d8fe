/*
 * Keeps a document root's list of registered spans and makes its shallow and deep copies. Spans
 * are chained through their own next_ field from spans_, so a span can be on one root's list at a
 * time. MoveSpansTo empties this list into another root, and the destructor deletes what is left.
 */
#include "model/nodes/pvdocroot.h"

#include "base/core/pvfailure.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnodefilter.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/document/pvspan.h"

#include <new>

PVDocRoot::PVDocRoot(const PVDocRoot&) : PVContentNode() { SetKind(kKindDocRoot); }

PVDocRoot::~PVDocRoot() {
  // Each span leaves the list and loses its root_ before its delete, so spans_ never points at a
  // deleted span.
  while (PVSpan* span = spans_) {
    spans_ = span->next_;
    span->next_ = nullptr;
    span->root_ = nullptr;
    delete span;
  }
  DeleteProperty(kDOMTextNodeName);
}

PVDocRoot* PVDocRoot::DoClone() const { return new (std::nothrow) PVDocRoot(*this); }

PVNode* PVDocRoot::DoCloneDeep() const {
  PVDocRoot* copy = pvCheckAlloc(DoClone());
  try {
    // The text goes in before the children, since each copied child needs its placeholder 0
    // already in place.
    copy->AppendText(GetText(), GetLength());
  } catch (...) {
    delete copy;
    throw;
  }
  CopyDescendantsInto(copy);
  return copy;
}

PVInt16 PVDocRoot::DoGetElementId() const { return kPVDocumentElement; }

int PVDocRoot::DoAccept(PVNodeFilter& filter) { return filter.VisitDocRoot(this); }

PVSpan* PVDocRoot::NextSpan(PVSpan* span) { return span->next_; }

void PVDocRoot::AddSpan(PVSpan* span) {
  if (!span || HasSpan(span)) return;
  span->next_ = spans_;
  spans_ = span;
}

void PVDocRoot::RemoveSpan(PVSpan* span) {
  for (PVSpan** link = &spans_; *link; link = &(*link)->next_) {
    if (*link == span) {
      *link = span->next_;
      span->next_ = nullptr;
      return;
    }
  }
}

bool PVDocRoot::HasSpan(const PVSpan* span) const {
  for (const PVSpan* s = spans_; s; s = s->next_)
    if (s == span) return true;
  return false;
}

void PVDocRoot::MoveSpansTo(PVSpan& receiver) {
  PVDocRoot* target = receiver.GetRootNode();
  if (target == this) return;
  // Only spans held directly by this root shift: with an active offset of 10, a span 3 to 7
  // becomes 13 to 17.
  const PVUInt32 a = receiver.ActiveOffset();
  while (PVSpan* span = spans_) {
    if (span->GetContainer() == this)
      span->Set(span->GetStart() + a, span->GetEnd() + a, receiver.GetContainer());
    RemoveSpan(span);
    span->root_ = nullptr;
    if (target)
      span->SetRoot(target);
  }
}
