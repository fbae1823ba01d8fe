#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"

#include <memory>

class PVDocEditor;
class PVDocument;

// Content that cannot stand at a place goes in before the block that holds
// the place, and the part of that block before the place moves to the start
// of what went in: the block splits around it. One undo step; nothing
// recorded. A failure takes every step back, restores the selection and beeps.
class PVSplitInsertBase : public PVGroupOperation {
public:
  PVSplitInsertBase(PVInt32 commandId, PVDocEditor* editor);

  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVDocEditor* GetEditor() const { return editor_; }
  void SetTarget(const PVSpan& target) { target_.Set(target.GetStart(), target.GetEnd(), target.GetContainer()); }
  // Puts the content in at the caret; the range it took. False refuses.
  virtual bool InsertContent(const PVSpan& caret, PVSpan& inserted) = 0;

private:
  void Body();
  PVNode* BlockAtCaret(bool& isContainer) const;
  PVUInt32 SplitPoint(PVNode* block, bool caretInBlock, const PVSpan& kept);

  PVDocEditor* editor_;  // not owned
  PVSpan target_;        // the place, live while the body runs
  // The selection when Do began: selected again on failure and by undo.
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
};

// Command 21: a fragment (its arguments: the fragment document, the target
// span) that may not stand at the target. An empty fragment is inserted at
// the target as it is (462).
class PVSplitInsertOperation : public PVSplitInsertBase {
public:
  static constexpr PVInt32 kCommandId = 21;

  explicit PVSplitInsertOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;

protected:
  bool InsertContent(const PVSpan& caret, PVSpan& inserted) override;

private:
  std::unique_ptr<PVDocument> fragment_;  // a copy of the command's
};

// Command 280: the content of the source moves to the target by the way of
// the split (its arguments: source and target spans), where the direct move
// (282) cannot take it. A source without child nodes moves directly.
class PVMoveByFragmentOperation : public PVSplitInsertBase {
public:
  static constexpr PVInt32 kCommandId = 280;

  explicit PVMoveByFragmentOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;

protected:
  bool InsertContent(const PVSpan& caret, PVSpan& inserted) override;

private:
  PVSpan source_;
};
