#include "engine/pvinsertwithtemplateoperation.h"

#include "base/pvcommand.h"
#include "base/pvfailure.h"
#include "engine/pvcaretpos.h"
#include "engine/pvcmddispatch.h"
#include "engine/pvdoceditor.h"
#include "engine/pveditcommands.h"
#include "engine/pvgroupscope.h"
#include "engine/pvnewnodes.h"
#include "model/pvdoctype.h"
#include "model/pvdocument.h"

PVInsertWithTemplateOperation::PVInsertWithTemplateOperation(PVDocEditor* editor)
    : PVGroupOperation(kCommandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVInsertWithTemplateOperation::ExecuteCommand(PVCommand& command) {
  PVDocument* document = editor_->GetDocument();
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (!document || !document->GetDocType()) pvThrowFailure(&gDefaultFailure);
  if (const PVQName* name = command.GetQName()) {
    name_ = *name;
  } else if (command.GetValueKind() == PVCommand::kUShort) {
    const PVDocType& doctype = *document->GetDocType();
    const auto id = static_cast<PVInt16>(command.GetUShort());
    if (id < 0 || id >= doctype.GetElementCount()) pvThrowFailure(&gDefaultFailure);
    const PVWChar* space = doctype.GetElementNamespace(id);
    name_ = PVQName(space ? space : u"", doctype.ElementName(id));
  } else {
    pvThrowFailure(&gDefaultFailure);
  }
  // A name the document type does not know refuses the command here.
  pvElementTypeAt(*document, selection.GetContainer(), name_);
}

PVWChar* PVInsertWithTemplateOperation::GetScriptText() { return pvElementStatement(GetCommandId(), name_); }

void PVInsertWithTemplateOperation::Do() {
  bool inserted = false;
  {
    PVGroupScope group(*editor_, *this);
    editor_->BeginViewUpdate();
    PVCommand insert(pvcmd::kInsertWithRequired, nullptr);
    insert.SetQName(name_);
    inserted = pvDispatchCommand(*editor_, insert);
    editor_->ResyncSelection();
    editor_->EndViewUpdate(true);
  }
  if (!inserted) {
    // Whatever went in before the failure is taken out again.
    pvTakeBackGroupSteps(*this);
    pvThrowFailure(&gDefaultFailure);
  }
  PVGroupOperation::Do();
}
