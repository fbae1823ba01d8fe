#include "engine/operations/pvcopyoperation.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvmemstream.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/document/pvspan.h"

std::u16string pvClipboardMarkupOf(PVDocument& document) {
  PVNode* root = document.GetRoot();
  PVDocWriter writer(document);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream out;
  writer.WriteSpan(out, PVSpan(root, 0, root->GetLength()), false, false);
  return std::u16string(out.GetText(), out.GetLength());
}

bool pvCopySpanToClipboard(PVDocEditor& editor, const PVSpan& span) {
  std::unique_ptr<PVDocument> copy = editor.CopySpanToNewDocument(span);
  const std::u16string markup = pvClipboardMarkupOf(*copy);
  pvClipboardDocument().Set(std::move(copy));
  PVEditorClipboard* clipboard = pvEditorClipboard();
  return clipboard && clipboard->Announce(markup);
}

namespace {

// The range a copy or cut takes: the selection, which may not be collapsed.
const PVCaretPos& selectedRange(PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection || selection->IsCollapsed() || !editor.GetDocument()) pvThrowFailure(&gDefaultFailure);
  return *selection;
}

}  // namespace

PVCopyOperation::PVCopyOperation(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {}

void PVCopyOperation::Do() {
  const PVCaretPos& selection = selectedRange(*editor_);
  pvCopySpanToClipboard(*editor_, PVSpan(selection.GetContainer(), selection.GetStart(), selection.GetEnd()));
  PVOperation::Do();
}

PVCutOperation::PVCutOperation(PVDocEditor* editor)
    : PVDeleteSelectionOperation(editor, kCommandId), editor_(editor) {}

void PVCutOperation::Do() {
  pvCopySpanToClipboard(*editor_, GetPlace());
  PVDeleteSelectionOperation::Do();
}
