#include "model/editing/pvinsertoperation.h"

#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvspan.h"

PVInsertOperation::PVInsertOperation(PVInt32 commandId, PVDocTarget* editor)
    : PVDocOperation(commandId, editor), editor_(editor), place_(std::make_unique<PVSpan>()) {}

// The fragment's spans go before the scratch document that holds them.
PVInsertOperation::~PVInsertOperation() = default;

void PVInsertOperation::ExecuteCommand(PVCommand& command) {
  TakeArguments(command);
  BuildFragment();
  Execute();
}

void PVInsertOperation::BuildFragment() {
  fragment_.reset();
  // A copy keeps the rules and the entity tables, so that references and
  // declarations in the fragment mean what they mean in the document.
  fragment_ = GetDocument() ? PVDocument::PVDocumentCopy(*GetDocument()) : std::make_unique<PVDocument>();
}

void PVInsertOperation::SetFragment(std::unique_ptr<PVDocument> fragment) { fragment_ = std::move(fragment); }

PVInt32 PVInsertOperation::InsertFragment() {
  if (!fragment_) BuildFragment();
  PVDocRoot* root = fragment_->GetRoot();
  PVSpan whole(root, 0, root->GetLength());
  editor_->CopySpanTo(*place_, whole, *fragment_);
  return kChanged;
}

void PVInsertOperation::InsertAndRefresh() {
  InsertFragment();
  pvRefreshAfterOperation(*this);
}

void PVInsertOperation::Do() {
  InsertAndRefresh();
  AfterInsert();
  PVDocOperation::Do();
}

void PVInsertOperation::Undo() {
  InsertAndRefresh();
  PVDocOperation::Undo();
}

void PVInsertOperation::Redo() {
  InsertAndRefresh();
  AfterInsert();
  PVDocOperation::Redo();
}
