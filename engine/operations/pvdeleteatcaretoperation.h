#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"

class PVDocEditor;
class PVNode;

// The Delete key (57632): takes the next deletable unit after the caret,
// or the selection, through the ordinary delete commands: a run of white
// space at once, an empty inline element, a reference or an object shown as
// a unit whole; at the end of a block the following block is joined to it.
// Everything it dispatched is one undo step; it records nothing itself.
class PVDeleteAtCaretOperation : public PVGroupOperation {
public:
  static constexpr PVInt32 kCommandId = 57632;
  // Forward deletion gives up after this many passes without a stop.
  static constexpr int kMaxPasses = 20;

  explicit PVDeleteAtCaretOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // What the following block's join ends with.
  enum class JoinError { kNothingToJoin = 1, kRefused = 3 };
  // The answers of the unit search: a unit found, the end of the content,
  // or a boundary deletion does not cross.
  enum class Unit { kNone = 0, kFound = 1, kEnd = 2, kStop = 3 };

  bool DeleteForward();
  bool RunPasses(bool& deleted);
  Unit ExtendToNextUnit();
  Unit StepForward();
  void DeleteOnce(bool& deleted, bool& stop);
  void ShowCaretBesideMark(bool markAtEnd, bool hadGoal);
  bool RemoveEmptyInlines(bool once);
  bool IsRemovableEmpty(const PVNode* node);
  bool IsDeclaredEmpty(const PVNode* node) const;
  bool CoversAllOfElementContent() const;
  bool RemoveTagsAtEnd();
  bool JoinFollowingBlock();
  void JoinOrThrow();
  bool Dispatch(PVInt32 commandId);
  void PositionFromSelection();
  void SelectPosition();
  bool TagsShown() const;

  PVDocEditor* editor_;  // not owned
  // The selection before and after the command, as container and offsets:
  // the history puts the nodes back before either is selected again.
  PVNode* beforeContainer_ = nullptr;
  PVUInt32 beforeStart_ = 0;
  PVUInt32 beforeEnd_ = 0;
  PVNode* afterContainer_ = nullptr;
  PVUInt32 afterOffset_ = 0;
  PVSpan position_;  // the working position, live while the command runs
  PVNode* startBlock_ = nullptr;
};
