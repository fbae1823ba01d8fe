#pragma once

#include "base/commands/pvoperation.h"

#include <string>

class PVDocEditor;
class PVNode;

// One typing run: the characters typed at one place, and the characters
// that backspace removed before it, in one undoable step. While the run is
// the newest operation of the history and the caret stands at its end,
// further typed characters and backspaces join it.
//
// At the run's place (node, start) the document held `removed` before the
// run; it holds `typed` now.
class PVTypingOperation : public PVOperation {
public:
  PVTypingOperation(PVDocEditor* editor, PVNode* node, PVUInt32 start);

  // The caret's offset after the run.
  PVUInt32 End() const { return start_ + PVUInt32(typed_.size()); }
  PVNode* GetNode() const { return node_; }
  bool Continues(const PVNode* node, PVUInt32 offset) const;
  // The run takes no more characters.
  void EndRun() { ended_ = true; }
  // Types the character at the run's end.
  void Type(PVWChar c);
  // Takes back the character before the run's end (a typed one first, else
  // one of the text before the run); the character, 0 when none can go.
  PVWChar Backspace();
  const std::u16string& GetTypedText() const { return typed_; }

  void Do() override;
  void Undo() override;
  void Redo() override;
  // Selection.TypeText with one backspace character for each character
  // taken back before the run, then the typed text: replayed, it gives the
  // run's result.
  PVWChar* GetScriptText() override;

private:
  void Replace(const std::u16string& present, const std::u16string& wanted);
  void CaretAt(PVUInt32 offset);

  PVDocEditor* editor_;  // not owned
  PVNode* node_;         // not owned; the text holder of the run
  PVUInt32 start_;
  std::u16string removed_;
  std::u16string typed_;
  bool ended_ = false;
};
