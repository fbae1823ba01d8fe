#pragma once

#include "engine/operations/pvgroupoperation.h"

#include <memory>
#include <string>

class PVDocEditor;
class PVNode;
class PVOperationMemento;
class PVSpan;

// One run of typing: the first typed character (command -2) makes the
// operation; the editor types the characters that follow into the same run
// without new operations, and the whole run is one undo step. What the
// operation dispatches while it prepares the place (deleting the selection,
// inserting a required element, joining at a backspace) lands in its nested
// history and is undone and redone with it. Characters that backspace erased
// from before the run are kept, so that undo puts them back.
//
// The run records one statement when it ends (Selection.PasteStringAsText):
// a backspace character for each character erased from before the run (and
// one for a join backwards), then the text typed.
class PVTypingOperation : public PVGroupOperation {
public:
  PVTypingOperation(PVDocEditor* editor, PVInt32 commandId);
  // The editor forgets the run when the history lets the operation go.
  ~PVTypingOperation() override;
  PVTypingOperation(const PVTypingOperation&) = delete;
  PVTypingOperation& operator=(const PVTypingOperation&) = delete;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return false; }

  // The editor ends the run: the typed text starting at `typedStart` in the
  // run's node is the run's extent from now on.
  void FinishRun(PVNode* node, PVUInt32 typedStart, PVUInt32 typedCount);
  // A character erased by backspace from before the run; 0 is ignored.
  void PushErased(PVWChar c);

  // The validator's answers for the run's place: only white space is taken
  // where the content model ignores it; a backspace run stands where not
  // even a line break may go.
  bool IgnoresAllButSpace() const { return spaceIgnored_; }
  bool RefusesNewline() const { return noNewlineHere_; }

private:
  void Prepare();
  void MoveBackOverLeadingSpace();
  // The backspace at a boundary of the text; true when it consumed the key.
  bool BoundaryBackspace();
  bool BackspaceAtContainerStart(PVNode* container);
  bool BackspaceIntoNode(PVNode* node);
  void DeleteNodeBackwards(PVNode* node);
  void DeleteSelectionFirst();
  void AskValidator();
  void Refuse(bool withMessage);
  bool Dispatch(PVInt32 commandId, void* pointer = nullptr);
  void TakePositionFromSelection();
  void SelectPosition();
  void WidenOverEmptiedBlocks(PVSpan& whole) const;
  // The revision marks of the run's node after the run: the erased text
  // went and the typed text came in its place.
  void MoveMarksAfterRun(PVUInt32 erasedCount, PVUInt32 typedCount) const;
  // With tracking on: marks for what the run erased and typed.
  void TrackRunChange();
  // The run's extent trades places with a scratch document holding the
  // text, the memento keeping the revision marks right on the way.
  void ExchangeRunText(const std::u16string& incoming);
  bool IsBackspace() const { return charCode_ == 8; }

  PVDocEditor* editor_;  // not owned
  PVWChar charCode_ = 0;
  bool ctrlDown_ = false;
  std::u16string erased_;  // in the order of erasure, then in document order once the run ends
  // The selection when the command came, selected again on failure and undo.
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
  // The working position; once the run ends, where its typed text stands.
  PVNode* node_ = nullptr;
  PVUInt32 start_ = 0;
  PVUInt32 end_ = 0;
  std::u16string typed_;
  bool spaceIgnored_ = false;
  bool noNewlineHere_ = false;
  bool typeCharacter_ = true;
  bool joinedBackwards_ = false;
  bool handled_ = false;  // a boundary backspace consumed the key
  std::unique_ptr<PVOperationMemento> memento_;  // travels on the scratch root while an exchange runs
};
