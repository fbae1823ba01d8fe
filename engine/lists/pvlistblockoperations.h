#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"
#include "base/encoding/pvqname.h"

#include <memory>
#include <optional>
#include <vector>

class PVDocEditor;
class PVDocType;
class PVDocument;
class PVNode;
class PVTrackedRework;

// List indent and outdent where no list part holds the selection: blocks
// become the items of a list (20123) and the items of an outermost list
// become blocks again (20122). Each runs its sub-commands inside one history
// group with tracked-change marking suspended; a failure takes every step
// back and selects what was selected before. Under Track Changes the
// rework then stands as one tracked replacement of the region it changed.
// The statements are the bare
// calls; the command's element name (qualified) names the new list or the
// blocks' type.
class PVListBlocksOperation : public PVGroupOperation {
public:
  ~PVListBlocksOperation() override;
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVListBlocksOperation(PVInt32 commandId, PVDocEditor* editor);

  // The work itself; false refuses.
  virtual bool Body() = 0;

  // The region of a node that the body reworks, in the offsets it had
  // before the body's first step: under Track Changes the rework is shown
  // as one replacement of that region. A later call names a wider region.
  void ReworksRegion(PVNode* container, PVUInt32 start, PVUInt32 end);

  // Sub-commands of the body.
  bool Dispatch(PVInt32 id, const PVQName* name = nullptr);
  void Select(const PVSpan& span);
  void SelectNode(PVNode* node);
  PVSpan Selection() const;
  // Command 462: the fragment's content at the place; inserted: the range
  // it took. Refused without dispatching when the place cannot take it.
  bool InsertFragment(PVDocument& fragment, const PVSpan& at, PVSpan& inserted);
  // A fragment holding one new element of the type around a copy of
  // [from, to) of the node; null when the type may not hold that content.
  std::unique_ptr<PVDocument> Wrapped(PVInt16 type, PVNode* node, PVUInt32 from, PVUInt32 to);
  // A fragment holding a copy of [from, to) of the node.
  std::unique_ptr<PVDocument> Copied(PVNode* node, PVUInt32 from, PVUInt32 to);
  PVNode* EnclosingOfType(PVNode* node, PVInt16 type) const;
  void ScrollCaretIntoView() const;

  PVDocEditor* editor_;  // not owned
  PVDocType* docType_ = nullptr;
  std::optional<PVQName> elementName_;
  PVSpan result_;  // where the caret goes on success; no container: as the body left it

private:
  void TrackRework();

  std::unique_ptr<PVTrackedRework> rework_;  // the region the body reworks
  // The selection when Do began: selected again on failure and by undo.
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
};

// 20122 outside any nested list: the items the selection covers (the item
// at the caret, else the selected children of the list) leave their list,
// which splits around them, and their content stands as blocks in its
// place: as it is, else wrapped in the named element, else in each type the
// document type lists for the list's parent in turn. An item holding blocks
// is first split around each of them.
class PVListToBlocksOperation : public PVListBlocksOperation {
public:
  static constexpr PVInt32 kCommandId = 20122;
  explicit PVListToBlocksOperation(PVDocEditor* editor);

protected:
  bool Body() override;

private:
  PVNode* CoveredList();
  void SplitItemsAroundBlocks(PVDocument& copy);
  bool InsertAsBlocks(PVDocument& copy, PVNode* listParent, PVSpan& place);
  bool InsertItem(PVNode* item, PVNode* listParent, PVSpan& place);
};

// 20123 outside any list: the block at the caret, or the selected blocks,
// become items of a list of the named type ("UL" without a name): the list
// just before or after them takes them (two such lists are merged), else a
// new list made with its template. In element content with a collapsed
// caret a new list is simply inserted.
class PVBlocksToListOperation : public PVListBlocksOperation {
public:
  static constexpr PVInt32 kCommandId = 20123;
  explicit PVBlocksToListOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;

protected:
  bool Body() override;

private:
  bool InsertNewList();
  bool TargetList(PVSpan& place, PVNode*& templateItem);
  // The lists of the new list's type that stand right before start and
  // right after end in the container (white space between them allowed),
  // null where there is none; a list headed by a list header takes no
  // items before it.
  void NeighbourLists(PVNode* container, PVUInt32 start, PVUInt32 end, PVNode*& before, PVNode*& after) const;
  bool InsertItems(PVDocument& copy, bool asOneItem, PVSpan& place);
  bool InsertItem(PVNode* content, bool isBlock, PVSpan& place);

  PVInt16 listType_ = -1;
  PVInt16 itemType_ = -1;
  bool anyItem_ = false;
  bool firstKeepsBlock_ = false;  // the first item holds its block, not its content
};
