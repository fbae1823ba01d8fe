// After a document was loaded or read again: its records, folding, caret,
// view mode and history brought into a clean state in one step.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginealerts.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

namespace {

constexpr PVUInt16 kMsgFormatting = 3502;
constexpr PVInt16 kCommentId = -2;

bool isReference(const PVNode* node) {
  return node->GetKind() == kKindEntityRef || node->GetKind() == kKindCharRef;
}

// The deepest first child below the container that is not a reference and
// lies before one: where a caret that cannot be placed goes.
PVNode* firstPlaceBelow(PVNode* container) {
  PVNode* at = container;
  for (PVNode* child = at->GetFirstChild(); child && !isReference(child); child = child->GetFirstChild()) at = child;
  return at;
}

}  // namespace

void PVDocEditor::ResetAfterLoad(bool keepHistory) {
  PVDocument* document = GetDocument();
  if (!document) return;
  // From here on the displays follow the document again.
  layoutDeferred_ = false;
  BeginViewUpdate();
  BeginUpdate();
  LockDisplay();
  pvShowStatusText(pvLoadMessage(kMsgFormatting));
  ++changeNesting_;
  try {
    if (mainDisplay_) RebuildAllFormatInfo();
    if (!viewOptions_.showComments) FoldElementsOfType(nullptr, kCommentId, true);
    if (!viewOptions_.showIgnoredSections) FoldIgnoredSections(true);
    ApplyTagsFlag();
    if (selection_) {
      PVCaretPos placed(*selection_);
      if (NormalizeCaret(placed, false))
        SetSelection(placed);
      else
        SetSelection(PVCaretPos(PVSpan(firstPlaceBelow(selection_->GetContainer()), 0, 0), this, true));
    }
    ResyncSelection();
    RefreshFormatInfo();
    // A document shown in the plain-text view stays there, with its new text.
    const bool plainText = IsSourceMode();
    ApplyViewMode();
    if (!keepHistory) ForgetHistory();
    if (plainText) pvEnterSourceMode(*this);
    document->GetRoot()->ClearSubtreeChangeFlags();
  } catch (...) {
    ReleaseChange(false);
    UnlockDisplay();
    EndViewUpdate(false);
    EndUpdate();
    throw;
  }
  ReleaseChange(true);
  pvShowStatusText(u"");
  UnlockDisplay();
  // The displays held through the reset lay the document out once now; a
  // layout that refuses the document still leaves the brackets closed.
  try {
    if (mainDisplay_) RelayoutDisplays();
  } catch (...) {
    EndViewUpdate(false);
    EndUpdate();
    throw;
  }
  EndViewUpdate(false);
  EndUpdate();
}
