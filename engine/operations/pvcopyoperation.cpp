/*
 * Puts document content on the clipboard and settles what a copy or a cut takes. pvClipboardRange
 * turns the selection into a span; pvCopySpanToClipboard copies that span into a new document,
 * writes the markup from it and keeps it as the clipboard document. Copy does just this, while cut
 * fixes its range in TakeArguments and deletes it in Do.
 */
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
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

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
  // The markup has to be written before the next step moves the copy away.
  const std::u16string markup = pvClipboardMarkupOf(*copy);
  pvClipboardDocument().Set(std::move(copy));
  PVEditorClipboard* clipboard = pvEditorClipboard();
  return clipboard && clipboard->Announce(markup);
}

bool pvClipboardRange(const PVDocEditor& editor, PVSpan& range) {
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection || !editor.GetDocument()) return false;
  PVNode* container = selection->GetContainer();
  range.Set(selection->GetStart(), selection->GetEnd(), container);
  if (!selection->IsCollapsed()) return true;
  // A caret takes its container only if that has a parent and is folded or shown as a unit. On
  // false the range still holds the bare caret.
  if (!container || !container->GetParent()) return false;
  if (!container->HasFlags(kNodeCollapsedTags) && !editor.HasActiveFormatInfo(container)) return false;
  range.SelectNode();
  return true;
}

PVCopyOperation::PVCopyOperation(PVDocEditor* editor) : PVOperation(kCommandId, editor), editor_(editor) {}

void PVCopyOperation::Do() {
  PVSpan range;
  if (!pvClipboardRange(*editor_, range)) pvThrowFailure(&gDefaultFailure);
  pvCopySpanToClipboard(*editor_, range);
  PVOperation::Do();
}

PVCutOperation::PVCutOperation(PVDocEditor* editor)
    : PVDeleteSelectionOperation(editor, kCommandId), editor_(editor) {}

// What the clipboard takes goes, never a unit after a caret.
void PVCutOperation::TakeArguments(PVCommand&) {
  PVSpan range;
  if (!pvClipboardRange(*editor_, range)) pvThrowFailure(&gDefaultFailure);
  TakeSelection();
  // Replaces the place that TakeSelection set, so that a caret in a folded node deletes the whole
  // node.
  GetPlace().Set(range.GetStart(), range.GetEnd(), range.GetContainer());
}

void PVCutOperation::Do() {
  // The copy comes first, as the deletion takes the content out of the document; both work on the
  // same place.
  pvCopySpanToClipboard(*editor_, GetPlace());
  PVDeleteSelectionOperation::Do();
}
