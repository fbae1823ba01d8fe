#include "model/editing/pvpreparedoperation.h"

#include "base/core/pvfailure.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctarget.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"

PVPreparedOperation::PVPreparedOperation(PVInt32 commandId, PVDocTarget* editor)
    : PVDocOperation(commandId, editor), editor_(editor), place_(std::make_unique<PVSpan>()) {}

PVPreparedOperation::~PVPreparedOperation() {
  for (Pair& pair : pairs_) delete pair.copy;
}

void PVPreparedOperation::RecordNode(PVNode* node, PVNode* copy) { pairs_.push_back({node, copy}); }

void PVPreparedOperation::SwapRecordedNodes() {
  editor_->BeginChangeGroup();
  struct EndGroup {
    PVDocTarget* editor;
    ~EndGroup() { editor->EndChangeGroup(); }
  } endGroup{editor_};
  PVDocument* document = GetDocument();
  std::unique_ptr<PVDocument> scratch =
      document && document->GetRules() ? std::make_unique<PVDocument>(document->GetRules())
                                       : std::make_unique<PVDocument>();
  for (Pair& pair : pairs_) {
    PVSpan keptAt(scratch->GetRoot(), 0, 0);
    scratch->InsertNodeAt(keptAt, pair.copy);
    PVSpan copyAt(pair.copy, 0, 0);
    PVSpan nodeAt(pair.node, 0, 0);
    PVSpan& at = place_->GetContainer() == pair.node ? *place_ : nodeAt;
    try {
      editor_->ExchangeContainers(at, copyAt, *scratch);
    } catch (...) {
      // The copy stays the operation's: it must not go with the scratch.
      pair.copy->Unlink();
      throw;
    }
    // The node now in the scratch root is kept; the scratch goes without it.
    PVNode* kept = pair.node;
    kept->Unlink();
    pair.node = pair.copy;
    pair.copy = kept;
    AfterExchange(pair.node, pair.copy);
  }
  AfterSwap();
}

void PVPreparedOperation::Do() {
  if (!IsPrepared()) pvThrowFailure(&gDefaultFailure);
  SwapRecordedNodes();
  PVDocOperation::Do();
}

void PVPreparedOperation::Undo() {
  SwapRecordedNodes();
  PVDocOperation::Undo();
}

void PVPreparedOperation::Redo() {
  SwapRecordedNodes();
  PVDocOperation::Redo();
}
