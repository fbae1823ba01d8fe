#pragma once

#include "model/pvdoccmdtarget.h"
#include "model/pvspan.h"
#include "model/pvvalidator.h"

#include <memory>

class PVDocument;
class PVNode;
class PVRules;

// The document's command target: owns the document; the edit primitives
// change its tree and mark it as no longer validated; the permission
// questions each run one validator question at a span. Answers of the
// questions: 0 refused, 1 allowed because the user switched rules checking
// off at the refusal question (checking stays off), 2 allowed.
class PVDocTarget : public PVDocCmdTarget {
public:
  PVDocTarget() = default;
  ~PVDocTarget() override;

  // Takes the document over (deleting any earlier one).
  void SetDocument(PVDocument* document);
  PVDocument* GetDocument() const { return document_.get(); }

private:
  std::unique_ptr<PVDocument> document_;
};

// The per-document editor: the selection, the validator of the document
// and the guarded edits.
class PVDocEditor : public PVDocTarget {
public:
  static constexpr PVInt32 kRefused = 0;
  static constexpr PVInt32 kAllowedCheckingOff = 1;
  static constexpr PVInt32 kAllowed = 2;
  static constexpr PVUInt32 kLockedNode = 0x2000;

  PVDocEditor() = default;

  PVRules* GetRules() const;
  PVSpan& GetSelection() { return selection_; }
  PVValidator& GetValidator();

  // ---- Edit primitives ----
  virtual void InsertNodeAt(PVSpan& at, PVNode* node);
  virtual void InsertChar(PVWChar c, PVNode* container, PVUInt32 offset);
  virtual PVWChar DeleteCharAt(PVNode* container, PVUInt32 offset);
  virtual void DeleteSpan(PVSpan& span);
  // The place's content and the whole content of the other document's root
  // (the fragment span) exchange places; the place then covers what went in.
  // Running it again exchanges them back.
  virtual void CopySpanTo(PVSpan& place, PVSpan& fragment, PVDocument& other);
  // The span's container and the other span's container (a node of the other
  // document) exchange places in their trees.
  virtual void ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument& otherDocument);
  // 0 without rules; else flips rules checking and gives the new value.
  virtual PVInt32 ToggleChecking();

  // ---- Questions ----
  PVInt32 IsEditableHere(const PVSpan& span);
  PVInt32 MayInsertElement(const PVSpan& span, PVInt16 id, bool messages);
  PVInt32 MayTypeText(const PVSpan& span, bool messages);
  PVInt32 MayInsertText(const PVSpan& span, bool messages);
  PVInt32 MaySplitInto(const PVSpan& span, PVInt16 id, bool messages);
  PVInt32 MayInsertAround(const PVSpan& span, PVInt16 id, bool messages);
  PVInt32 MayReplaceWithText(const PVSpan& span, bool messages);
  PVInt32 MayInsertChar(const PVSpan& span, bool messages, PVWChar c);
  PVInt32 MayDeleteSelection(const PVSpan& span, PVInt32 commandId, bool messages);
  PVInt32 MayPasteNode(const PVSpan& span, PVNode* node, bool messages);
  PVInt32 MayMove(const PVSpan& source, const PVSpan& target, bool messages);
  PVInt32 MayUnwrap(const PVSpan& span, bool messages);
  PVInt32 MayJoinWithPrevious(const PVSpan& span, bool messages);
  PVInt32 MayChangeElementTo(PVNode* node, PVInt16 id, bool messages);
  PVInt32 MayChangeContainerTo(const PVSpan& span, PVInt16 id, bool messages);

  // ---- Insertion points ----
  // 1 and the span moved to the first place (climbing out of containers at
  // their edges) where the element type or the node may go; 0 when none.
  PVInt32 FindInsertionPoint(PVSpan& span, PVInt16 id, PVNode* node);
  PVInt32 FindInsertionPointForNode(PVSpan& span, PVNode* node) { return FindInsertionPoint(span, -1, node); }
  PVInt32 FindInsertionPointForElement(PVSpan& span, PVInt16 id) { return FindInsertionPoint(span, id, nullptr); }

protected:
  template <class Question>
  PVInt32 CheckWithValidator(const PVSpan& span, bool messages, Question question);
  void MarkNotValidated();

private:
  PVSpan selection_;
  std::unique_ptr<PVValidator> validator_;
};

// True when a child in the span's range carries the locked flag 0x2000.
bool pvHasLockedNode(const PVSpan& span);
