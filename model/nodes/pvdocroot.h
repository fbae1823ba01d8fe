#pragma once

#include "model/nodes/pvcontentnode.h"

class PVDocument;
class PVSpan;

// The root of a document tree (kind 11): its content is the whole document.
// It keeps the list of registered (live) spans, newest first, and deletes the
// spans still registered when it is destroyed.
class PVDocRoot : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  explicit PVDocRoot(PVDocument* document = nullptr) : document_(document) { SetKind(kKindDocRoot); }
  // A new empty root: no text, no spans, no document.
  PVDocRoot(const PVDocRoot& other);
  ~PVDocRoot();

  PVDocument* GetDocument() const { return document_; }
  void SetDocument(PVDocument* document) { document_ = document; }

  void AddSpan(PVSpan* span);
  void RemoveSpan(PVSpan* span);
  bool HasSpan(const PVSpan* span) const;
  PVSpan* GetFirstSpan() const { return spans_; }
  // Moves the spans registered here to the root of the receiving span, as
  // when this scratch root's content was absorbed at its active offset.
  void MoveSpansTo(PVSpan& receiver);

  // Calls fn on every registered span, newest first, taking each one's
  // successor before the call.
  template <class Fn>
  void ForEachSpan(Fn fn) {
    for (PVSpan* s = spans_; s;) {
      PVSpan* next = NextSpan(s);
      fn(s);
      s = next;
    }
  }

  bool GetTableTextFlag() const { return tableText_; }
  void SetTableTextFlag(bool flag) { tableText_ = flag; }
  // Set while the root holds a free-standing tree that the automation layer
  // owns; never on the root of an open document.
  bool GetScratchFlag() const { return scratch_; }
  void SetScratchFlag(bool flag) { scratch_ = flag; }

protected:
  // Refinements of the node operations.
  PVDocRoot* DoClone() const;
  // Unlike Clone, a deep copy keeps the text, so that the copied children
  // keep their placeholders.
  PVNode* DoCloneDeep() const;
  PVInt16 DoGetElementId() const;
  int DoAccept(PVNodeFilter& filter);

private:
  static PVSpan* NextSpan(PVSpan* span);

  PVSpan* spans_ = nullptr;  // not owned while registered; deleted with the root
  PVDocument* document_;     // not owned; null for scratch roots
  bool tableText_ = false;   // whether table parts of roles 2-7 take text
  bool scratch_ = false;
};
