#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvboxmemory.h"

#include <cstdint>
#include <memory>

class PVNode;
class PVRevisionMark;
class PVStyle;
class PVLayoutBox;
class PVBoxListHead;
class PVGoneRunBlock;
class PVLinesBlock;

// Record kinds of the layout tree.
enum PVLayoutBoxKind : PVInt32 {
  kBoxRoot = 0,
  kBoxText = 1,
  kBoxCharGlyph = 2,
  kBoxObjectItem = 3,
  kBoxObjectElement = 4,
  kBoxCharRefLabel = 5,
  kBoxObject = 6,
  kBoxInline = 7,
  kBoxInsertedSpan = 8,
  kBoxDeletedSpan = 9,
  kBoxBlock = 10,
  kBoxListItem = 11,
  kBoxFloat = 12,
  kBoxGenerated = 13,
  kBoxListHead = 14,
  kBoxTable = 15,
  kBoxTableRow = 16,
  kBoxTableCell = 17,
};

// A place in the layout tree: a record and, for text records only, a
// character offset into its text.
struct PVLayoutCursor {
  PVLayoutBox* box = nullptr;
  PVInt32 offset = 0;

  // Keeps a positive offset only for text records.
  void Set(PVLayoutBox* record, PVInt32 at);
  // One unit back; false when the walk may not go further back.
  bool StepBack();
  // Up to n units forward; the number of units moved.
  PVInt32 StepForward(PVInt32 n);
  bool operator==(const PVLayoutCursor&) const = default;
};

// A record of the layout tree: one for each thing the layout shows. Records
// sit in circular, doubly linked child lists through an embedded list head
// (kind 14) whose owner is the parent. Text, object and list-head records
// have no style of their own; the others are styled records.
class PVLayoutBox : public PVBoxMemory {
public:
  PVLayoutBox() = default;
  PVLayoutBox(const PVLayoutBox&) = delete;
  PVLayoutBox& operator=(const PVLayoutBox&) = delete;
  virtual ~PVLayoutBox();

  virtual PVInt32 GetKind() const = 0;
  // Block, list-item and table-cell records (kind 13 by its display).
  virtual bool IsBlock() const { return false; }
  // The node the record stands for; null for generated records.
  virtual PVNode* GetNode() const { return nullptr; }
  // The head of a container's child list; null for leaves. A record that
  // let its content go builds it again first.
  virtual PVBoxListHead* GetChildList() { return nullptr; }
  // The record let its content go (PVElementBox::LetContentGo): walks of
  // the whole tree whose questions that content cannot change pass it by.
  virtual bool HasLetContentGo() const { return false; }
  // The text of a text record (kind 1) and its length.
  virtual const PVWChar* GetText() const { return nullptr; }
  virtual PVUInt32 GetLength() const { return 0; }
  // The presentational role of the record's element (1 italic, 2 bold, 25
  // decorated, as the document type gives them); 0 for none.
  virtual PVInt32 GetPresentationalRole() const { return 0; }
  // The record shows a revision mark.
  virtual bool ShowsRevisionMark() const { return false; }
  // Kinds 8 and 9.
  bool IsRevisionSpan() const { return GetKind() == kBoxInsertedSpan || GetKind() == kBoxDeletedSpan; }
  // The revision mark of a span record (kinds 8 and 9).
  virtual PVRevisionMark* GetRevisionMark() const { return nullptr; }
  // An element record with its node at hand: kinds 4, 7, 10, 11 and 12.
  virtual bool IsElementBox() const { return false; }
  // Keeps the record's offsets in step with count characters inserted at,
  // or removed from, an offset of a node.
  virtual void ShiftForward(const PVNode* /*node*/, PVUInt32 /*at*/, PVUInt32 /*count*/) {}
  virtual void ShiftBack(const PVNode* /*node*/, PVUInt32 /*at*/, PVUInt32 /*count*/) {}

  // The document position where the record starts; false when it has none.
  virtual bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const;
  // True when the record holds the document position (the cursor is then
  // set); false when the position lies after it.
  virtual bool Locate(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out);
  // The record lies wholly before a place of the content of an element its
  // list stands for (an offset there, or the anchor of the child the
  // position lies in): Locate of any position there or after it is false.
  // False when the record cannot tell so from the document tree alone.
  virtual bool LiesBefore(const PVNode* /*element*/, PVUInt32 /*place*/) const { return false; }

  // The record's computed style; a record without one answers a shared
  // empty style.
  virtual const PVStyle& GetStyle() const { return EmptyStyle(); }
  PVLayoutBox* GetNext() const { return next_; }
  PVLayoutBox* GetPrev() const { return prev_; }
  // The list the record is in; null for a list head and a record in none.
  PVBoxListHead* GetOwnerList() const {
    return (up_ & kHeadFlag) ? nullptr : reinterpret_cast<PVBoxListHead*>(up_ & ~kFlags);
  }
  // The owner of the list the record is in; null for the root.
  PVLayoutBox* GetParent() const;
  // The record whose child list holds this one: a list head's owner, any
  // other record's parent.
  PVLayoutBox* GetHolder() const;

  // Links the record before another of a list (before the head appends).
  void InsertBefore(PVLayoutBox* before);
  // Unlinks the record (the head itself never).
  void Unlink();

  // The lines blocks whose runs start in this record, newest first, chained
  // through their nextInRecord. Few records start runs, so the first is
  // kept in a table beside the records and a flag says which have one.
  PVLinesBlock* GetLinesBlocks() const;
  void SetLinesBlocks(PVLinesBlock* first);
  // The block that stands for a run of blocks far from the view which
  // began at this record's start and let go of all but their height;
  // kept in a table beside the records as the lines blocks are.
  PVGoneRunBlock* GetGoneRun() const;
  void SetGoneRun(PVGoneRunBlock* run);

protected:
  static const PVStyle& EmptyStyle();

private:
  friend class PVBoxListHead;
  // Flags in the low bits of up_ (records are aligned to eight bytes).
  static constexpr std::uintptr_t kHeadFlag = 1;      // up_ names the owner
  static constexpr std::uintptr_t kRunStartFlag = 2;  // lines blocks start here
  static constexpr std::uintptr_t kGoneRunFlag = 4;   // a gone run starts here
  static constexpr std::uintptr_t kBlockFlags = kRunStartFlag | kGoneRunFlag;
  static constexpr std::uintptr_t kFlags = 7;
  PVLayoutBox* next_ = nullptr;
  PVLayoutBox* prev_ = nullptr;
  // A record: the list it is in (or none). A list head: the owner of the list.
  std::uintptr_t up_ = 0;
};

// A book holds records by the million: the base takes four words.
static_assert(sizeof(PVLayoutBox) == 32, "a record's base stays four words");

// A record with a computed style of its own (records of equal styles share
// one, which is never changed), held through the style holds. Text and
// object records, the most numerous, take their looks from the records
// around them and go without the word.
class PVStyledLayoutBox : public PVLayoutBox {
public:
  explicit PVStyledLayoutBox(std::shared_ptr<const PVStyle> style);
  ~PVStyledLayoutBox() override;
  const PVStyle& GetStyle() const final { return style_ ? *style_ : EmptyStyle(); }
  void SetStyle(std::shared_ptr<const PVStyle> style);

private:
  const PVStyle* style_;  // held: see pvboxstyleholds.h
};

// The head of a child list: points to itself while the list is empty.
class PVBoxListHead : public PVLayoutBox {
public:
  explicit PVBoxListHead(PVLayoutBox* owner);
  ~PVBoxListHead() override;
  PVInt32 GetKind() const override { return kBoxListHead; }
  // The end of the owner's children: the owner node's end.
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;

  PVLayoutBox* GetOwner() const { return reinterpret_cast<PVLayoutBox*>(up_ & ~kFlags); }
  PVLayoutBox* First() const { return GetNext(); }
  PVLayoutBox* Last() const { return GetPrev(); }
  bool IsEmpty() const { return GetNext() == this; }
  // Takes a record at the end of the list.
  PVLayoutBox* Append(std::unique_ptr<PVLayoutBox> box);
  // Asks the children in order; the first that holds the position wins.
  bool LocateInChildren(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out);
  // LocateInChildren for a position inside the element the list stands
  // for: children that lie before the position's place there are passed by
  // without being asked (a book's chapters are thousands of records).
  bool LocateInContentOf(const PVNode* element, const PVNode* node, PVUInt32 offset, PVLayoutCursor* out);
  // Deletes every child.
  void Clear();
  // The node the list stands for: null but for a table's extra lists.
  virtual PVNode* GetListNode() const { return nullptr; }
};

// A table's caption, header or footer list, which names the node it stands
// for. Only these lists carry the node: every element record holds a list
// head of its own.
class PVSectionListHead : public PVBoxListHead {
public:
  using PVBoxListHead::PVBoxListHead;
  // Just inside the named node's start; the owner's end without one.
  bool GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const override;
  PVNode* GetListNode() const override { return listNode; }

  PVNode* listNode = nullptr;
};

// The position of a node in its parent: (parent, anchor); false for a node
// without a parent.
bool pvNodeStartOf(const PVNode* node, PVNode** parent, PVUInt32* offset);
