/*
 * Repeats a find from the current selection after a replacement and selects the match. The spec
 * starts out owned here and passes to the editor at the first match; from then on a bare pointer
 * serves to recognise it.
 */
#include "engine/operations/pvfollowingfind.h"

#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvfindoperation.h"

PVFollowingFind::PVFollowingFind(std::unique_ptr<PVFindSpec> spec) : owned_(std::move(spec)) {}

PVFollowingFind::~PVFollowingFind() = default;

void PVFollowingFind::FindNext(PVDocEditor& editor, PVFindPaneAccess* pane) {
  // A later find may have taken the editor's place: nothing to follow then.
  if (!owned_ && (!handedOver_ || editor.GetLastFindSpec() != handedOver_)) return;
  // The check above compares handedOver_ without dereferencing it, since the editor may have
  // replaced that spec.
  PVFindSpec& spec = *GetSpec();
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection || !selection->GetContainer()) return;
  spec.Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
  PVFindBusyScope busy;
  if (!(pane ? spec.FindInteractive(*pane) : spec.Find())) {
    if (pane && pane->GetReportNotFound()) pane->ShowNotFound();
    return;
  }
  editor.SelectSpan(spec);
  if (PVCaretPos* now = editor.GetSelection()) now->SetActiveEnd(1);
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
  if (owned_) {
    // The pointer is taken before the move empties owned_. Until a match is found, owned_ stays
    // filled and a later call searches again.
    handedOver_ = owned_.get();
    editor.SetLastFindSpec(std::move(owned_));
  }
}
