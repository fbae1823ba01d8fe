// The whole document's records and layouts made again: after option and
// style-sheet changes, when images are switched, and before a document goes.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginealerts.h"
#include "model/document/pvdochistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"

namespace {

constexpr PVUInt16 kMsgFormatting = 3502;

}  // namespace

void PVDocEditor::RelayoutDisplays() {
  ForEachDisplay([&](PVEditorDisplay& display) {
    display.RebuildLayout();
    DisplayRelaidOut(display);
  });
}

bool PVDocEditor::ChangeEveryNode(NodeChange change) {
  PVNode* root = GetDocument()->GetRoot();
  bool changed = false;
  BeginViewUpdate();
  LockDisplay();
  try {
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) changed |= change(*this, n);
  } catch (...) {
    UnlockDisplay();
    EndViewUpdate(false);
    throw;
  }
  UnlockDisplay();
  EndViewUpdate(false);
  return changed;
}

void PVDocEditor::ShowChangedNodes() {
  RelayoutDisplays();
  NotifyDisplaysOfSelection();
  ResyncSelection();
}

void PVDocEditor::RebuildAllAndRefresh() {
  RebuildAllFormatInfo();
  // The selection is shown anew even while the displays are held.
  const PVInt16 lock = displayLock_;
  displayLock_ = 0;
  NotifyDisplaysOfSelection();
  displayLock_ = lock;
  RelayoutDisplays();
}

void PVDocEditor::RebuildAllAndUpdate() {
  RebuildAllFormatInfo();
  NotifyDisplaysOfSelection();
}

void PVDocEditor::DropLayout() {
  ForEachDisplay([](PVEditorDisplay& display) { display.DeleteLayout(); });
  ClearAllFormatInfo();
  // No layout is left to point at the records.
  ForEachDisplay([&](PVEditorDisplay& display) { DisplayRelaidOut(display); });
}

void PVDocEditor::RefreshFormatInfo() {
  BeginViewUpdate();
  ++changeNesting_;
  ReleaseChange(false);
  if (!IsDisplayHeld()) RelayoutDisplays();
  EndViewUpdate(true);
}

void PVDocEditor::Reformat() {
  pvShowStatusText(pvLoadMessage(kMsgFormatting));
  EndTypingRun();
  BeginViewUpdate();
  // Every display takes the style sheets and the records as they are now.
  RelayoutDisplays();
  EndViewUpdate(true);
  pvShowStatusText(u"");
}
