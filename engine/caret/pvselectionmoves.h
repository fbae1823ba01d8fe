#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <optional>

class PVCaretPos;
class PVDocEditor;
class PVMatchWalker;
class PVNode;
class PVSpan;

// Caret movements and extensions of the selection by line, document, word,
// element, container and table line, and collapse: Home and End (160, 159;
// extending 132, 131), the document start and end (170, 154; 135, 130),
// word starts (165, 169; 127, 134), word ends (164, 168; extending 133),
// the next and previous element (162, 166), just before or after the
// container (153, 152; extending 129, 128), the first and last cell of the
// row or column (20729 to 20732) and collapse (38, 39). Never kept in the
// history; a movement that cannot be made fails silently and leaves the
// selection.
class PVSelectionMoveOperation : public PVOperation {
public:
  PVSelectionMoveOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVSelectionMoveOperation() override;
  static bool Handles(PVInt32 commandId);
  // The movements that need an editable structure; without one the command
  // is taken as handled and nothing happens.
  static bool NeedsStructure(PVInt32 commandId);

  PVWChar* GetScriptText() override;
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  void MoveToLineBoundary(bool end, bool extend);
  void MoveToDocumentEdge(bool end, bool extend);
  void MoveByWord(bool forward, bool extend);
  void MoveToNextWordEnd(bool extend);
  void MoveToPreviousWordEnd();
  void MoveToElement(bool next);
  void MoveToContainerEdge(bool after, bool extend);
  void MoveToTableLineEnd(bool column, bool last);
  void Collapse(bool toEnd);
  // The word searches of the word-end movements: the walker ends on the
  // match; false when there is none (a word search never wraps).
  bool SearchWordForward(const PVSpan& from);
  bool SearchWordBackward(const PVSpan& from);
  bool FindOneCharacter(bool forward);
  void MakeWalker();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVMatchWalker> walker_;  // made on the first word-end search
};

// The arrow keys: 278 left, 279 right, 283 down, 284 up and their
// extensions 117 to 120. Horizontal keys take one visual caret step and
// correct the caret to a place where it may stand; vertical keys keep the
// horizontal goal across lines.
class PVArrowMoveOperation : public PVOperation {
public:
  PVArrowMoveOperation(PVInt32 commandId, PVDocEditor* editor);
  static bool Handles(PVInt32 commandId);

  PVWChar* GetScriptText() override;
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  void MoveHorizontally(PVCaretPos& copy, bool forward);
  std::optional<PVInt32> GoalX(PVCaretPos& position, bool down);
  bool StepVertically(PVCaretPos& position, bool down, PVInt32 x);
  void Extend(bool forward, bool vertical);
  void ExtendRight();
  void ExtendLeft();
  PVCaretPos SimpleExtension(const PVCaretPos& from, bool forward, PVNode* anchorNode, PVUInt32 anchorOffset);

  PVDocEditor* editor_;  // not owned
};

// Moves a collapsed copy one caret step; the step counts when the caret may
// stand at its result (after correcting it in the same direction).
bool pvStepCaret(PVDocEditor& editor, PVCaretPos& position, bool forward);
