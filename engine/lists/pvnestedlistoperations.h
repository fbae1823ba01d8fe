#pragma once

#include "engine/caret/pvcaretpos.h"
#include "model/editing/pvdocoperation.h"

#include <memory>
#include <optional>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVNode;
class PVObject;
class PVTrackedRework;

// List indent and outdent inside lists (20123, 20122). The items that move
// are the list part at the caret, or the children of a list element that
// the selection covers. Do and Redo apply the change, Undo reverts it; each
// move keeps its revision-mark record for the way back, and each node that
// leaves the tree waits in a scratch document of its own. The moves run
// untracked; under Track Changes the region they rework is then shown as
// one replacement of its old content by the new.
class PVNestedListOperation : public PVDocOperation {
public:
  ~PVNestedListOperation() override;
  PVInt32 Perform() override { return kChanged; }
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVNestedListOperation(PVInt32 commandId, PVDocEditor* editor);

  // The moved items and their list from the selection; refuses when there
  // are none.
  void TakeMovedItems();
  virtual void Apply() = 0;
  virtual void Revert() = 0;
  // The content [from, from + length) of one node moves to another's offset.
  void Move(PVNode* from, PVUInt32 at, PVUInt32 length, PVNode* to, PVUInt32 where, std::unique_ptr<PVObject>& slot);
  // An empty node of a scratch document wraps [at, at + length) of a node of
  // the tree; Unwrap sends it back and leaves its content in its place.
  void Wrap(PVNode* container, PVUInt32 at, PVUInt32 length, PVNode* wrapper, PVDocument& scratch);
  void Unwrap(PVNode* wrapper, PVDocument& scratch);
  // The region of a node that Apply reworks, as it stands before.
  void ReworksRegion(PVNode* container, PVUInt32 start, PVUInt32 end);
  // The moved items, or the selection as it was, become the selection.
  void SelectResult(PVNode* movedTo, PVUInt32 at);
  void SelectAsBefore();
  bool IsListPart(const PVNode* node) const;
  bool IsList(const PVNode* node) const;
  // The first or last child that is an element; null without one.
  static PVNode* LastElementChild(const PVNode* node);
  static PVNode* PreviousElement(const PVNode* node);
  static PVNode* NextElement(const PVNode* node);

  PVDocEditor* editor_;  // not owned
  std::optional<PVCaretPos> selection_;
  PVNode* list_ = nullptr;       // the list the moved items stand in
  PVNode* firstMoved_ = nullptr;
  PVNode* lastMoved_ = nullptr;
  PVUInt32 from_ = 0;            // the first moved item's offset in the list
  PVUInt32 length_ = 0;          // the moved items' length there
  bool selectMoved_ = false;     // several children of a list were selected
  std::unique_ptr<PVObject> movedSlot_;

private:
  PVNode* regionContainer_ = nullptr;
  PVUInt32 regionStart_ = 0;
  PVUInt32 regionEnd_ = 0;
  std::unique_ptr<PVTrackedRework> rework_;
};

// 20123 in a list: the items go to the end of the list that ends the item
// before them when it is of their list's type, else into a new list of that
// type at the end of that item. The first item of a list cannot be indented.
// A single item holding a list of its list's type heads that list, which
// joins the previous item's list or stands as its new one.
class PVNestedIndentOperation : public PVNestedListOperation {
public:
  static constexpr PVInt32 kCommandId = 20123;
  explicit PVNestedIndentOperation(PVDocEditor* editor);
  ~PVNestedIndentOperation() override;
  void ExecuteCommand(PVCommand& command) override;

private:
  void Apply() override;
  void Revert() override;
  void TakeLiftedList(PVInt16 type);

  PVNode* target_ = nullptr;  // the list or item that takes the items
  PVUInt32 at_ = 0;
  std::unique_ptr<PVDocument> newList_;  // holds the new list while it is out of the tree
  PVNode* newListNode_ = nullptr;
  // A single item's own inner list of its list's type comes out with it.
  PVNode* lifted_ = nullptr;
  PVUInt32 liftedAnchor_ = 0;   // its place in the item
  PVUInt32 liftedLength_ = 0;   // it and what follows it there
  PVUInt32 liftedContent_ = 0;  // its content when its items joined a list
  std::unique_ptr<PVObject> trailingSlot_;
  std::unique_ptr<PVDocument> emptied_;  // takes its element when its items joined a list
};

// 20122 in a nested list: the items go to the outer list just after the
// item that holds their list. The items after them come along as a list at
// the end of the last moved item (into its own list of the same type when it
// ends with one); an emptied list goes. A definition part moving into an
// itemised list becomes an item of it, an item moving into a definition
// list a definition.
class PVNestedOutdentOperation : public PVNestedListOperation {
public:
  static constexpr PVInt32 kCommandId = 20122;
  explicit PVNestedOutdentOperation(PVDocEditor* editor);
  ~PVNestedOutdentOperation() override;
  void ExecuteCommand(PVCommand& command) override;

private:
  enum class Trailing { kNone, kIntoNested, kIntoNewList, kListItself };
  struct Retype {
    PVNode* inTree;
    PVNode* waiting;
    std::unique_ptr<PVDocument> scratch;
  };

  void Apply() override;
  void Revert() override;
  void TakeTrailing();
  void TakeRetypes();
  void ExchangeRetypes();

  PVNode* outer_ = nullptr;       // the outer list
  PVNode* holder_ = nullptr;      // the outer item that holds the list
  PVUInt32 destination_ = 0;      // just after the holder in the outer list
  Trailing trailing_ = Trailing::kNone;
  PVNode* nested_ = nullptr;      // the last moved item's own list of the type
  PVUInt32 trailingLength_ = 0;
  PVUInt32 trailingAt_ = 0;       // where the trailing content went
  std::unique_ptr<PVObject> trailingSlot_;
  std::unique_ptr<PVDocument> newList_;
  PVNode* newListNode_ = nullptr;
  std::unique_ptr<PVDocument> emptied_;  // takes the emptied list
  PVUInt32 listAnchor_ = 0;              // the list's place in the holder
  std::vector<Retype> retypes_;
};

// The factory's choice for 20122 and 20123 at the selection: true for the
// nested operations, false where the block operations would serve.
bool pvIsNestedListOutdent(const PVDocEditor& editor);
bool pvIsNestedListIndent(const PVDocEditor& editor);
