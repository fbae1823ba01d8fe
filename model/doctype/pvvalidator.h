#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class PVDocType;
class PVModelMatcher;
class PVNode;
class PVSpan;

// One element type offered at a position, with the flags of the answer.
struct PVAllowedElement {
  static constexpr PVUInt16 kByInclusion = 2;  // allowed by an ancestor's inclusion
  static constexpr PVUInt16 kRequired = 4;     // required next by the model
  PVInt16 id = -1;
  PVUInt16 flags = 0;
};
using PVAllowedList = std::vector<PVAllowedElement>;

// Keeps a document valid while it is edited. Before an edit the command
// target points it at the edit position (SetPosition) and asks one question;
// the answer comes from the document type's declarations and from matchers
// run over the element types around the position. It also checks a whole
// tree (ValidateDocument). Every cached fact belongs to the last position.
class PVValidator {
public:
  // Checking states.
  static constexpr PVInt32 kCheckingOff = 0;
  static constexpr PVInt32 kCheckingOn = 1;
  static constexpr PVInt32 kCheckingDocument = 2;  // while a whole document is validated

  // Flags of a context-chain entry.
  static constexpr PVUInt16 kEntryEmpty = 1;
  static constexpr PVUInt16 kEntrySplit = 8;
  static constexpr PVUInt16 kEntryJoin = 16;
  static constexpr PVUInt16 kEntryUnwrap = 32;

  // Pseudo context ids of nodes that are not elements.
  enum ContextId : PVInt16 {
    kCtxRoot = -1, kCtxComment = -2, kCtxPI = -3, kCtxIgnored = -4, kCtxCData = -5,
    kCtxRCData = -6, kCtxOtherSection = -7, kCtxEntityRef = -8, kCtxCharRef = -9, kCtxOther = -10,
  };

  explicit PVValidator(PVDocType* doctype = nullptr);
  PVValidator(const PVValidator& other);
  PVValidator& operator=(const PVValidator&) = delete;
  virtual ~PVValidator();
  virtual PVValidator* Clone() const { return new PVValidator(*this); }

  // ---- Set-up ----
  void SetDocType(PVDocType* doctype);
  PVDocType* GetDocType() const { return doctype_; }
  // Starts a new question at the span.
  void SetPosition(const PVSpan& span);
  PVNode* GetContainer() const { return container_; }
  PVInt32 ToggleChecking();
  PVInt32 GetChecking() const { return checking_; }
  void SetChecking(PVInt32 checking) { checking_ = checking; }
  PVInt32 GetMessageLevel() const { return messageLevel_; }
  void SetMessageLevel(PVInt32 level) { messageLevel_ = level; }
  // The window over which the refusal question is asked (null: no question).
  void SetOwnerWindow(void* window) { ownerWindow_ = window; }
  // Whether a refusal asks the user to switch checking off
  // (show_rules_check_off_dialog).
  static void SetShowCheckOffDialog(bool on);
  static bool ShowsCheckOffDialog();
  // The message that tells why the last question was refused; 0 when it
  // was not, or was refused without one.
  PVUInt16 GetRefusalMessage() const { return refusal_; }

  // ---- Exceptions in force (for the matchers) ----
  bool IsIncluded(PVInt16 id) const;
  bool IsExcluded(PVInt16 id) const;
  const std::vector<PVInt16>& Inclusions() const { return inclusions_; }

  // ---- Questions (after SetPosition) ----
  // 0 no, 1 yes, 2 white space that the content ignores.
  PVInt32 CanInsertChar(PVWChar c);
  bool TextAllowed();
  PVInt32 CheckTextContext();
  bool CanInsertElement(PVInt16 id);
  bool CanInsertAround(PVInt16 id);
  bool CanDeleteSelection(PVInt32 commandId);
  bool CanChangeElementTo(PVInt16 id);
  bool CanUnwrap();
  bool CanSplitInto(PVInt16 id);
  bool CanJoinWithPrevious(bool sameTypeOnly);
  // The content of the range (null: a text) may go at the position.
  bool CanPasteContent(const PVSpan* range);
  bool CanMove(const PVSpan& source, const PVSpan& target);
  // The node's whole content (null: the position's container) fits its model.
  bool CheckContentOf(PVNode* node);
  bool IsEmptyElement(const PVNode* node) const;

  // ---- Lists ----
  void ListAllowedElements(PVAllowedList& out, const PVInt16* filter);
  PVInt16 FirstAllowedElement(const PVInt16* filter);
  void ListRequiredElement(PVAllowedList& out, const PVInt16* filter);
  // 1 allowed, 2 required, 3 around the selection, 4 the container may become.
  void ListElementsByKind(PVInt32 kind, PVAllowedList& out, const PVInt16* filter);
  void ListAllElements(PVAllowedList& out, const PVInt16* filter);

  // ---- Whole documents ----
  // Mode 0 and 1 report to an error box, 2 to an information box. Null when
  // the tree under the root is valid, else the node where the first error is.
  PVNode* ValidateDocument(PVNode* root, PVInt32 mode);
  // The same answer and report for a tree that was valid before changes
  // inside `changed` (its content, or its own flags): only the nearest
  // element at or above it is checked again, or the whole tree where the
  // whole check would not reach that element on its own.
  PVNode* ValidateAfterChange(PVNode* root, PVNode* changed, PVInt32 mode);

  // The context id of a node (element type or pseudo id).
  static PVInt16 ContextIdOf(const PVNode* node);
  // The element ids a range of a container gives the matchers.
  std::vector<PVInt16> CollectIds(const PVNode* container, PVUInt32 start, PVUInt32 end) const;

private:
  struct Entry {
    PVInt16 id;
    PVUInt16 flags;
    PVNode* node;
  };
  enum SelectionState { kSelEmpty = 0, kSelText = 1, kSelReferences = 2, kSelNodes = 3 };

  void Reset();
  void BuildAncestorChain();
  PVUInt8 ContextKind(const Entry& entry) const;
  PVUInt8 ElementKind(PVInt16 id) const;
  bool InsideEntityRef() const;
  const Entry* FirstElementLike() const;
  const Entry* SecondElementLike() const;
  void ComputeSiblingLists();
  void ComputeOuterLists();
  void AnalyseSelection();
  void CollectExceptions(const PVNode* node);
  // The document type declares inclusions or exclusions.
  bool HasExceptions() const;
  void AddExceptionsOf(PVInt16 id);
  void CollectInto(const PVNode* container, PVUInt32 start, PVUInt32 end, std::vector<PVInt16>& out) const;
  std::unique_ptr<PVModelMatcher> CreateMatcher(PVInt16 id) const;
  // 3 no check applies, -1 the before list fails, else whether it accepts.
  PVInt32 PrepareMatcher(std::unique_ptr<PVModelMatcher>& matcher);
  bool FollowsAfter(const PVModelMatcher& matcher, PVInt16 id, std::span<const PVInt16> after) const;
  bool TakesSequence(PVInt16 parent, std::span<const PVInt16> ids, bool mustEnd) const;
  bool ContentFitsKind(PVUInt8 kind, const PVNode* node) const;
  bool Refuse(PVUInt16 message);
  std::vector<PVInt16> WholeContent() const;
  bool IsAllowedEverywhere(PVInt16 id) const;
  // One top-level element, of the document's DOCTYPE type when it has one.
  bool CheckTopLevel(PVNode* root, PVNode*& errorNode, std::u16string& error);
  // Whether the whole check, finding no error elsewhere, checks the
  // element by itself: every node above it lets the check into its content.
  bool WholeCheckReaches(const PVNode* element, const PVNode* root) const;
  // The check of one element (null: of the whole tree); null when there is
  // no error, else the error node after its report.
  PVNode* CheckAndReport(PVNode* root, PVNode* element, PVInt32 mode);
  bool CheckNode(PVNode* node, PVNode*& errorNode, std::u16string& error);
  bool CheckChildren(PVNode* element, PVModelMatcher* matcher, PVNode*& errorNode, std::u16string& error);
  std::u16string NameOfNearestElement(const PVNode* node) const;
  static bool onlyReferences(const PVNode* node);

  PVDocType* doctype_;  // not owned
  PVInt32 checking_ = kCheckingOn;
  PVNode* container_ = nullptr;
  PVUInt32 start_ = 0, end_ = 0;
  std::vector<Entry> chain_;  // from the container up to the root
  std::vector<PVInt16> before_, selection_, after_, outerBefore_, outerAfter_;
  std::vector<PVInt16> inclusions_, exclusions_;
  SelectionState selectionState_ = kSelEmpty;
  bool siblingsDone_ = false, outerDone_ = false, selectionDone_ = false, exceptionsDone_ = false;
  PVInt32 messageLevel_ = 0;
  void* ownerWindow_ = nullptr;
  PVUInt16 refusal_ = 0;  // see GetRefusalMessage
};

// True for tab, LF, CR and space.
bool pvIsXmlSpace(PVWChar c);
// True when the node or an ancestor is an entity reference.
bool pvIsInsideEntityRef(const PVNode* node);
