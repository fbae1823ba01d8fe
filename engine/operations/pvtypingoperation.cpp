#include "engine/operations/pvtypingoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvcontentnode.h"

PVTypingOperation::PVTypingOperation(PVDocEditor* editor, PVNode* node, PVUInt32 start)
    : PVOperation(PVCommand::kTypedCharacter, editor), editor_(editor), node_(node), start_(start) {
  keptInHistory = true;
  changesDocument = true;
}

bool PVTypingOperation::Continues(const PVNode* node, PVUInt32 offset) const {
  return !ended_ && (GetState() == kDone || GetState() == kRedone) && node == node_ && offset == End();
}

void PVTypingOperation::Type(PVWChar c) {
  editor_->InsertChar(c, node_, End());
  typed_ += c;
  CaretAt(End());
  pvRecordOperationAgain(*this);
}

PVWChar PVTypingOperation::Backspace() {
  if (!typed_.empty()) {
    const PVWChar c = editor_->DeleteCharAt(node_, End() - 1);
    typed_.pop_back();
    CaretAt(End());
    pvRecordOperationAgain(*this);
    return c;
  }
  if (start_ == 0) return 0;
  const PVWChar before = static_cast<const PVContentNode*>(node_)->GetText()[start_ - 1];
  // A NUL is a child's place: the child does not go with a backspace.
  if (before == 0) return 0;
  --start_;
  const PVWChar c = editor_->DeleteCharAt(node_, start_);
  removed_.insert(removed_.begin(), c);
  CaretAt(End());
  pvRecordOperationAgain(*this);
  return c;
}

void PVTypingOperation::Replace(const std::u16string& present, const std::u16string& wanted) {
  editor_->BeginViewUpdate();
  for (std::size_t i = present.size(); i > 0; --i) editor_->DeleteCharAt(node_, start_ + PVUInt32(i - 1));
  for (std::size_t i = 0; i < wanted.size(); ++i) editor_->InsertChar(wanted[i], node_, start_ + PVUInt32(i));
  editor_->EndViewUpdate(true);
}

void PVTypingOperation::CaretAt(PVUInt32 offset) {
  editor_->SetSelection(PVCaretPos(PVSpan(node_, offset, offset), editor_, true));
}

// The characters are already in the document when the run is made.
void PVTypingOperation::Do() { PVOperation::Do(); }

void PVTypingOperation::Undo() {
  Replace(typed_, removed_);
  CaretAt(start_ + PVUInt32(removed_.size()));
  PVOperation::Undo();
}

void PVTypingOperation::Redo() {
  Replace(removed_, typed_);
  CaretAt(End());
  PVOperation::Redo();
}

PVWChar* PVTypingOperation::GetScriptText() {
  if (removed_.empty() && typed_.empty()) return nullptr;
  const std::u16string text = std::u16string(removed_.size(), u'\b') + typed_;
  return pvQuotedStatement(pvcmd::kTypeText, text.c_str());
}
