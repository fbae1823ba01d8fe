#pragma once

#include "model/editing/pvinsertoperation.h"

class PVCaretPos;
class PVDocEditor;
class PVNode;

// Deletes the selection (40), or the word after (136) or before (137) the
// caret: the range gives way to an empty fragment, so that undo puts it
// back whole. At a collapsed caret, 40 takes the next unit: one text
// character (widened over white space where the text does not keep it), a
// reference, or an object the display shows as a unit. A caret inside such
// an object deletes the whole object. One text character is taken out and
// put back by itself, without a fragment.
class PVDeleteSelectionOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 40;
  static constexpr PVInt32 kDeleteWordForward = 136;
  static constexpr PVInt32 kDeleteWordBackward = 137;

  // Other commands that delete the selection (cut) build it with their id.
  explicit PVDeleteSelectionOperation(PVDocEditor* editor, PVInt32 commandId = kCommandId);
  void TakeArguments(PVCommand& command) override;
  PVInt32 Perform() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  bool DeletesSingleChar() const { return singleChar_; }

protected:
  // The place becomes the selection, which undo selects again.
  const PVCaretPos& TakeSelection();

private:
  // Widens a collapsed place to the unit after it; false when there is none.
  bool AdjustForDelete();
  bool LeavesWritableConstruct();
  void TakeWord(bool forward);
  void DeleteCharAtPlace();
  void CaretAt(PVNode* container, PVUInt32 offset);

  PVDocEditor* editor_;  // not owned
  // The selection as it was; undo selects it again (the nodes are back by then).
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
  bool singleChar_ = false;
  PVWChar deletedChar_ = 0;
  PVNode* charContainer_ = nullptr;  // where the single character stood
  PVUInt32 charOffset_ = 0;
};
