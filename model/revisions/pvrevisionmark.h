#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"
#include "model/nodes/pvnodeproperty.h"

#include <ctime>
#include <memory>
#include <string>

class PVDocument;
class PVNode;
class PVSpan;
class PVInsertionMark;
class PVDeletionMark;

inline constexpr const PVWChar* kRevisionMarksName = u"revision-marks";

// The two kinds of mark as a visitor sees them.
class PVRevisionMarkVisitor {
public:
  virtual ~PVRevisionMarkVisitor() = default;
  virtual void VisitInsertion(PVInsertionMark& mark) = 0;
  virtual void VisitDeletion(PVDeletionMark& mark) = 0;
};

// A tracked change: who made it, when, and where it lies in the node that
// holds it. Marks are shared by their list and by the change sets of the
// edits that made or removed them; the last reference deletes the mark.
class PVRevisionMark : public PVObject {
public:
  enum State : PVInt32 { kNew = 0, kActive = 1, kInactive = 2, kAddedAndRemoved = 3 };
  static constexpr std::size_t kAuthorUnits = 128;  // author field, terminator included

  // A null author stands for the process-wide user name; a time of 0 for now.
  PVRevisionMark(const PVWChar* author, std::time_t time);
  PVRevisionMark(const PVRevisionMark& other);
  ~PVRevisionMark() override;

  virtual void Accept(PVRevisionMarkVisitor& visitor) = 0;
  PVRevisionMark* Clone() const override = 0;

  void AddRef() { ++references_; }
  // One reference less; the mark is deleted when none is left.
  void Release();

  PVSpan* GetPlace() const { return place_.get(); }
  PVNode* GetContainer() const;
  PVUInt32 GetStart() const;
  PVUInt32 GetEnd() const;
  PVUInt32 GetLength() const { return GetEnd() - GetStart(); }
  void SetRange(PVUInt32 start, PVUInt32 end);
  void SetContainer(PVNode* node);

  State GetState() const { return state_; }
  void SetState(State state) { state_ = state; }
  bool IsActive() const { return state_ == kActive; }
  const PVWChar* GetAuthor() const { return author_; }
  std::time_t GetTime() const { return time_; }
  // Local time as text; a new heap string for pvFree.
  PVWChar* GetTimeText() const;
  // What the mark did to the length of its node's content: an insertion's
  // length, minus the length of a deletion's held content.
  PVInt32 LengthDelta();
  // Moves an active mark; an offset never goes below 0.
  void Shift(PVInt32 delta);

  PVRevisionMark* GetNext() const { return next_; }
  PVRevisionMark* GetPrevious() const { return previous_; }

  // The author of the marks that edits make (configuration variable
  // user_name, else the login name). Tests may set it.
  static const PVWChar* UserName();
  static void SetUserName(const PVWChar* name);

protected:
  std::unique_ptr<PVSpan> place_;

private:
  friend class PVMarkList;
  PVRevisionMark* next_ = nullptr;
  PVRevisionMark* previous_ = nullptr;
  PVInt32 references_ = 0;
  State state_ = kNew;
  PVWChar author_[kAuthorUnits] = {};
  std::time_t time_;
};

// Inserted content: the place covers it.
class PVInsertionMark : public PVRevisionMark {
public:
  PVInsertionMark(const PVSpan& span, const PVWChar* author, std::time_t time);
  PVInsertionMark(const PVInsertionMark& other);
  void Accept(PVRevisionMarkVisitor& visitor) override { visitor.VisitInsertion(*this); }
  PVInsertionMark* Clone() const override { return new PVInsertionMark(*this); }
};

// Deleted content: the place is collapsed where the content was; the
// content lives on in a document of its own.
class PVDeletionMark : public PVRevisionMark {
public:
  // Copies the span's content into a new held document.
  PVDeletionMark(const PVSpan& span, const PVWChar* author = nullptr, std::time_t time = 0);
  // Takes the held document over; the mark sits at the position's start.
  PVDeletionMark(const PVSpan& position, std::unique_ptr<PVDocument> held, const PVWChar* author,
                 std::time_t time);
  PVDeletionMark(const PVDeletionMark& other);
  ~PVDeletionMark() override;
  void Accept(PVRevisionMarkVisitor& visitor) override { visitor.VisitDeletion(*this); }
  PVDeletionMark* Clone() const override { return new PVDeletionMark(*this); }

  PVDocument* GetHeld() const { return held_.get(); }
  PVUInt32 HeldLength() const;

private:
  std::unique_ptr<PVDocument> held_;
};

bool pvIsInsertionMark(PVRevisionMark* mark);
bool pvIsDeletionMark(PVRevisionMark* mark);

// A new document (with the source document's rules and output encoding)
// holding a copy of the span's content; the layout records of the copied
// nodes move to their copies, except records of kind 8.
std::unique_ptr<PVDocument> pvCopySpanToNewDocument(const PVSpan& span);
// A new document holding a copy of another held document's content.
std::unique_ptr<PVDocument> pvCopyHeldDocument(const PVDocument& held);

// The "revision-marks" property: its data is the first mark of a doubly
// linked list in offset order. The list holds one reference to each mark
// and releases them all when it is deleted.
class PVMarkList : public PVNodeProperty {
public:
  PVMarkList() = default;
  ~PVMarkList() override;
  const PVWChar* GetName() const override { return kRevisionMarksName; }

  PVRevisionMark* First() const { return static_cast<PVRevisionMark*>(data_); }
  // Links the mark after the given one, or at the head without one; the
  // mark gets one more reference.
  void InsertAfter(PVRevisionMark* mark, PVRevisionMark* after);
  // The same on a chain without a list head.
  static void LinkAfter(PVRevisionMark* mark, PVRevisionMark* after);

  PVRevisionMark* FirstActive() const;
  static PVRevisionMark* NextActive(PVRevisionMark* mark);
  static PVRevisionMark* PrevActive(PVRevisionMark* mark);
  PVRevisionMark* LastActive() const;
  static void ToggleState(PVRevisionMark* mark);
  void SetContainerOfActive(PVNode* node);
  // Every active mark after the given one (from the first active without
  // one) moves by the delta; the Including form starts with the mark.
  void ShiftFrom(PVRevisionMark* mark, PVInt32 delta);
  void ShiftFromIncluding(PVRevisionMark* mark, PVInt32 delta);
  // A new list of clones of the active marks, each active.
  PVMarkList* CloneList() const;
  bool Contains(const PVRevisionMark* mark) const;

  // The node's list, or null.
  static PVMarkList* Of(const PVNode* node);
  // The node's list, made and attached on first use.
  static PVMarkList* Ensure(PVNode* node);
};
