#pragma once

#include "engine/operations/pvgroupoperation.h"
#include "model/document/pvspan.h"

class PVDocEditor;
class PVNode;

// Commands 15 and 16: the elements at the caret are split up to the nearest
// block container, through it (15) or leaving it whole (16), by the
// container split (20108) at each level. One undo step; nothing recorded.
class PVSplitToBlockOperation : public PVGroupOperation {
public:
  PVSplitToBlockOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Body();

  PVDocEditor* editor_;  // not owned
};

// Enter (430, "Selection.TypingSplit"; 20361 in preformatted text, which
// records nothing): the block is split at the caret, or, with only white
// space after the caret, a new element starts after the block: the
// customization's follow-on element, else the first one allowed there, the
// ones listed for the parent, or one of the block's own type. Enter in an
// empty block (a list item) takes it out and presses Enter again a level
// up. One undo gives back the document and the caret of the moment before.
class PVTypingSplitOperation : public PVGroupOperation {
public:
  PVTypingSplitOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Body();
  bool NewBlockAfter(PVNode* block, int depth);
  bool TakeOutEmptyBlock(PVNode* block);
  bool InsertAfterBlock(PVNode* block, PVInt16 elementId);
  bool ContentFits(PVNode* node);
  void SelectAfter(PVNode* block);
  void SelectSaved();

  PVDocEditor* editor_;  // not owned
  // The caret when the command came: selected again when no new block goes
  // in, and by undo. The history puts the nodes back before undo selects it.
  PVNode* savedContainer_ = nullptr;
  PVUInt32 savedStart_ = 0;
  PVUInt32 savedEnd_ = 0;
};

// Whether nothing but white space follows the offset in the node and in each
// of its ancestors up to the block (after each one's place), and no child.
bool pvOnlySpaceFollows(const PVNode* node, PVUInt32 offset, const PVNode* block);
