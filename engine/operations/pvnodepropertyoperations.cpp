/*
 * Two operations that give a node a text: rendered content and an inline style. Each takes its
 * node and text from the record behind the command's pointer, in ExecuteCommand, before Do runs.
 * The first keeps the old and the new text and writes one or the other; the second holds a single
 * property and swaps it with the node's on every run.
 */
#include "engine/operations/pvnodepropertyoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"

namespace {

// A record with a node, and a text unless it may be none.
const PVNodeTextRecord& requireRecord(const PVCommand& command, bool textMayBeNone = false) {
  // The pointer carries no type, so the sender of either command must make it point to a
  // PVNodeTextRecord.
  const auto* record = static_cast<const PVNodeTextRecord*>(command.GetPointer());
  if (!record || !record->node || (!record->text && !textMayBeNone)) pvThrowFailure(&gDefaultFailure);
  return *record;
}

}  // namespace

// ---- PVRenderedContentOperation ----

PVRenderedContentOperation::PVRenderedContentOperation(PVDocEditor* editor)
    : PVOperation(kCommandId, editor), editor_(editor) {
  keptInHistory = true;
}

void PVRenderedContentOperation::ExecuteCommand(PVCommand& command) {
  const PVNodeTextRecord& record = requireRecord(command, true);
  node_ = record.node;
  // An empty text is still a text: it sets newContent_ to an empty string, while null leaves it
  // without a value.
  if (record.text) newContent_ = record.text;
  // Copied now, because Do replaces the content that this pointer refers to.
  if (const PVWChar* old = pvGetRenderedContent(node_)) oldContent_ = old;
}

void PVRenderedContentOperation::Do() {
  editor_->SetRenderedContent(node_, newContent_ ? newContent_->c_str() : nullptr);
  PVOperation::Do();
}

void PVRenderedContentOperation::Undo() {
  editor_->SetRenderedContent(node_, oldContent_ ? oldContent_->c_str() : nullptr);
  PVOperation::Undo();
}

void PVRenderedContentOperation::Redo() {
  editor_->SetRenderedContent(node_, newContent_ ? newContent_->c_str() : nullptr);
  PVOperation::Redo();
}

// ---- PVStyleStringOperation ----

PVStyleStringOperation::PVStyleStringOperation(PVDocEditor* editor)
    : PVOperation(kCommandId, editor), editor_(editor) {
  // Outside a group the change cannot be undone: nothing would take it back.
  keptInHistory = editor->IsGrouping();
}

// Defined here, where PVNodeProperty is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PVStyleStringOperation::~PVStyleStringOperation() = default;

void PVStyleStringOperation::ExecuteCommand(PVCommand& command) {
  const PVNodeTextRecord& record = requireRecord(command);
  node_ = record.node;
  stash_ = std::make_unique<PVStringProperty>(kStyleStringName, record.text);
}

void PVStyleStringOperation::Exchange() {
  editor_->BeginNodeChange(node_);
  // Ownership passes to the node and back. With style A on the node and B stashed, Do leaves B on
  // the node and A in the stash, and Undo reverses it. If the node had no style, the stash is null
  // after Do, so Undo detaches B and Redo adds it again.
  PVNodeProperty* replaced = stash_ ? node_->AddProperty(stash_.release()) : node_->DetachProperty(kStyleStringName);
  stash_.reset(replaced);
  editor_->EndNodeChange(node_);
}

void PVStyleStringOperation::Do() {
  Exchange();
  PVOperation::Do();
}

void PVStyleStringOperation::Undo() {
  Exchange();
  PVOperation::Undo();
}

void PVStyleStringOperation::Redo() {
  Exchange();
  PVOperation::Redo();
}
