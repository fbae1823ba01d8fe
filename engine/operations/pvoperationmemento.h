#pragma once

#include "base/core/pvobject.h"
#include "model/revisions/pvmarkchangeset.h"
#include "model/nodes/pvnodeproperty.h"

#include <memory>
#include <vector>

class PVDocument;
class PVRevisionMark;
class PVSpan;

inline constexpr const PVWChar* kOperationMementoName = u"operation-memento";

// A revision mark that lies inside content an exchange takes out of the
// document: the mark's range and the content that trades places with it.
// A deletion mark's content is a copy of what it holds; an insertion mark's
// content starts empty. Holds one reference to the mark.
class PVMarkMemento {
public:
  PVMarkMemento(PVRevisionMark* mark, const PVSpan& place, std::unique_ptr<PVDocument> content);
  // The mark at its own place: a deletion with a copy of what it holds, an
  // insertion with an empty document of the rules of `like`.
  static std::unique_ptr<PVMarkMemento> ForMark(PVRevisionMark* mark, const PVDocument& like);
  PVMarkMemento(const PVMarkMemento&) = delete;
  PVMarkMemento& operator=(const PVMarkMemento&) = delete;
  ~PVMarkMemento();

  PVRevisionMark* GetMark() const { return mark_; }
  PVSpan& GetPlace() { return *place_; }
  PVDocument& GetContent() { return *content_; }

private:
  PVRevisionMark* mark_;
  std::unique_ptr<PVSpan> place_;
  std::unique_ptr<PVDocument> content_;
};

// What rejecting one mark takes away, enough to put it back: the mark with
// the content that trades places with its range (a deletion's held content,
// or nothing for an insertion), and the marks of the same node that lay
// inside an insertion's range. Holds one reference to each inner mark.
class PVRejectMemento {
public:
  PVRejectMemento(std::unique_ptr<PVMarkMemento> change, std::vector<PVRevisionMark*> inner);
  PVRejectMemento(const PVRejectMemento&) = delete;
  PVRejectMemento& operator=(const PVRejectMemento&) = delete;
  ~PVRejectMemento();

  PVMarkMemento& GetChange() { return *change_; }
  const std::vector<PVRevisionMark*>& GetInner() const { return inner_; }
  // Whether the rejection stands (the last call rejected).
  bool IsApplied() const { return applied_; }
  void Flip() { applied_ = !applied_; }

private:
  std::unique_ptr<PVMarkMemento> change_;
  std::vector<PVRevisionMark*> inner_;
  bool applied_ = false;
};

// The step of an operation that a memento is about to serve.
enum class PVMementoStep { kFirst, kUndo, kRedo };

// The revision-mark record of one operation, kept as the "operation-memento"
// property on the root of the operation's scratch document, so that it
// travels with the operation without the primitives' arguments carrying it.
// Its phase advances once per primitive run: 0 before the first application,
// 1 or 3 before an undo, 2 before a redo.
class PVOperationMemento : public PVNodeProperty, public PVMarkChangeSet {
public:
  PVOperationMemento() = default;
  const PVWChar* GetName() const override { return kOperationMementoName; }

  // Refuses (the silent failure, nothing changed) a step that does not come
  // next: the first application only before any run, an undo only after an
  // application, a redo only after an undo.
  void Expect(PVMementoStep step) const;
  void Advance() { NextPhase(); }

  // The memento on the document's root; made and attached when absent.
  static PVOperationMemento& Of(PVDocument& document);
  // Detaches the memento from the document's root; null when it has none.
  static std::unique_ptr<PVOperationMemento> Take(PVDocument& document);

  // The marks inside the content of the operation's first exchange, in
  // document order.
  std::vector<std::unique_ptr<PVMarkMemento>>& NestedMarks() { return nestedMarks_; }

private:
  std::vector<std::unique_ptr<PVMarkMemento>> nestedMarks_;
};

// The two mementos of a move, one for each of its exchanges. Each run uses
// them in the order that undoes the previous run.
class PVMementoPair : public PVObject {
public:
  PVMementoPair();
  std::unique_ptr<PVOperationMemento>& First() { return first_; }
  std::unique_ptr<PVOperationMemento>& Second() { return second_; }

private:
  std::unique_ptr<PVOperationMemento> first_;
  std::unique_ptr<PVOperationMemento> second_;
};
