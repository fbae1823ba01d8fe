#pragma once

#include "model/document/pvdoccmdtarget.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "model/doctype/pvvaliditytracker.h"

#include <memory>
#include <vector>

class PVDocument;
class PVElement;
class PVNode;
class PVRules;

// The document's command target: owns the document; the edit primitives
// change its tree and mark it as no longer validated; the permission
// questions each run one validator question at a span. Answers of the
// questions: 0 refused, 1 allowed because the user switched rules checking
// off at the refusal question (checking stays off), 2 allowed.
//
// Every primitive first checks its spans: a span without a container, with
// a container outside the document it should lie in (another document, or a
// node no longer linked into any), or with offsets beyond the container's
// content is refused with the edit failure before anything changes. The
// engine's document editor overrides the primitives with forms that also
// keep revision marks right and tell the displays.
class PVDocTarget : public PVDocCmdTarget {
public:
  static constexpr PVInt32 kRefused = 0;
  static constexpr PVInt32 kAllowedCheckingOff = 1;
  static constexpr PVInt32 kAllowed = 2;
  static constexpr PVUInt32 kLockedNode = 0x2000;

  using PVDocCmdTarget::PVDocCmdTarget;
  // Drops the history (its operations hold spans in the tree), then deletes the document.
  ~PVDocTarget() override;

  // Takes the document over (deleting any earlier one, and first the
  // history of operations on it).
  virtual void SetDocument(PVDocument* document);
  PVDocument* GetDocument() const { return document_.get(); }
  // Gives the document up without deleting it; the target then has none.
  std::unique_ptr<PVDocument> ReleaseDocument();
  PVRules* GetRules() const;
  PVValidator& GetValidator();
  // The last check's verdict and the place of the changes since; every
  // primitive tells it what it changes.
  PVValidityTracker& GetValidityTracker() { return validity_; }

  // ---- Edit primitives ----
  // Around a sequence of primitives; nothing here.
  virtual void BeginEdit() {}
  virtual void EndEdit() {}
  virtual void InsertNodeAt(PVSpan& at, PVNode* node);
  virtual void InsertChar(PVWChar c, PVNode* container, PVUInt32 offset);
  // Deletes the character at the offset and gives it.
  virtual PVWChar DeleteCharAt(PVNode* container, PVUInt32 offset);
  virtual void DeleteSpan(PVSpan& span);
  // The contents of the place and of the fragment span (in the other
  // document) exchange places; the place then covers what went in, so
  // running it again exchanges them back.
  virtual void CopySpanTo(PVSpan& place, PVSpan& fragment, PVDocument& other);
  // Inserts a copy of the source document's content at the place, which then
  // covers it; gives the ids of the entities this document had to declare.
  virtual std::vector<PVUInt16> PasteDocument(PVSpan& at, const PVDocument& source);
  // The span's container and the other span's container (a node of the other
  // document) exchange places in their trees.
  virtual void ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument& otherDocument);
  // The source's content moves to the target, both in this document. The
  // slot keeps what an overriding form records for the next run; unused here.
  virtual void MoveSpanTo(PVSpan& source, PVSpan& target, std::unique_ptr<PVObject>* slot);
  // The empty container of the node span (a node of the other document)
  // leaves it and splits the place's container at the place: it takes what
  // follows the place.
  virtual void SplitWithNode(PVSpan& at, PVSpan& node, PVDocument& other);
  // The node span's container joins its previous sibling (its content goes
  // to the sibling's end) and the emptied node goes to the target (in the
  // other document), which then stands at the node's start.
  virtual void MoveNodeJoining(PVSpan& node, PVSpan& target, PVDocument& other);
  // The empty container of the wrapper span (a node of the other document)
  // leaves it and takes the span's content, standing in its place.
  virtual void RewrapNode(PVSpan& span, PVSpan& wrapper, PVDocument& other);
  // Unwrapping: the node span's container leaves its place to its content
  // and goes to the target (in the other document). Gives the span in the
  // parent that now holds the content.
  virtual PVSpan UnwrapNodeTo(PVSpan& node, PVSpan& target, PVDocument& other);
  // Wraps the span's range in the (unlinked, empty) node, through RewrapNode.
  virtual void WrapRangeInNode(PVSpan& span, PVNode* node);
  // The element (in the document) and the other (usually a working copy
  // outside it) trade their attribute values and their content-reference
  // flags (0x400); running it again trades them back. It serves both the
  // exchange between two attribute elements and an element taking another's
  // attributes.
  virtual void ExchangeAttributes(PVElement* element, PVElement* other);
  // 0 without rules; else flips rules checking and gives the new value.
  virtual PVInt32 ToggleChecking();

  // Refuses (edit failure) a span that does not lie inside the document.
  static void RequireIn(const PVSpan& span, const PVDocument& document);
  void RequireInDocument(const PVSpan& span) const;
  // Refuse (edit failure) what would leave the document with content beside
  // its root element that it cannot hold, or with a second root element:
  // a node inserted at the span's active offset, a wrapper around its range,
  // content replacing it or moved to it, an exchange of its container, a split
  // of it or the unwrapping of its container.
  void RequireNodeFits(const PVSpan& at, const PVNode* node) const;
  void RequireWrapFits(const PVSpan& span, const PVNode* wrapper) const;
  void RequireContentFits(const PVSpan& place, const PVSpan& content) const;
  void RequireMoveFits(const PVSpan& source, const PVSpan& target) const;
  void RequireExchangeFits(const PVSpan& span, const PVSpan& other) const;
  void RequireSplitFits(const PVSpan& at) const;
  void RequireUnwrapFits(const PVSpan& node) const;
  // The container of a node span in the other document, below its root and
  // empty so that it can take content.
  static PVNode* RequireEmptyNodeIn(const PVSpan& node, const PVDocument& other);
  // The previous sibling that the node span's container can join.
  static PVNode* RequireJoinable(const PVSpan& node);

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
  std::unique_ptr<PVDocument> document_;
  std::unique_ptr<PVValidator> validator_;
  PVValidityTracker validity_;
};

// True when a child in the span's range carries the locked flag 0x2000.
bool pvHasLockedNode(const PVSpan& span);
