// Inline images switched on or off for a whole document: each image
// element's record made again, with its picture or without.
#include "engine/pvdoceditor.h"

#include "engine/pvformatrecords.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvnode.h"
#include "model/pvnodeproperty.h"

namespace {

PVInt32 recordKind(const PVNode* node) {
  const auto* record = static_cast<const PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  return record ? record->GetRecordKind() : -1;
}

// The records change with the displays held; they lay the document out once
// at the end, and the selection follows what is shown now.
template <class Change>
bool changeEveryNode(PVDocEditor& editor, Change change) {
  PVNode* root = editor.GetDocument()->GetRoot();
  bool changed = false;
  editor.BeginViewUpdate();
  editor.LockDisplay();
  try {
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) changed |= change(n);
  } catch (...) {
    editor.UnlockDisplay();
    editor.EndViewUpdate(false);
    throw;
  }
  editor.UnlockDisplay();
  editor.EndViewUpdate(false);
  return changed;
}

}  // namespace

bool PVDocEditor::RefreshImageRecord(PVNode* node) {
  if (!node || !viewOptions_.showInlineImages || !IsImageElement(node)) return false;
  return ReplaceFormatInfo(node, CreateFormatInfo(node, nullptr));
}

void PVDocEditor::RefreshAllImages() {
  if (!GetDocument() || !viewOptions_.showInlineImages || viewOptions_.sourceMode) return;
  const bool changed = changeEveryNode(*this, [this](PVNode* node) {
    return recordKind(node) != PVFormatRecord::kImage && RefreshImageRecord(node);
  });
  if (!changed) return;
  RelayoutDisplays();
  NotifyDisplaysOfSelection();
  ResyncSelection();
}

void PVDocEditor::DropAllImages() {
  if (!GetDocument() || viewOptions_.showInlineImages || viewOptions_.sourceMode) return;
  const bool changed = changeEveryNode(*this, [this](PVNode* node) {
    const PVInt32 kind = recordKind(node);
    if ((kind != PVFormatRecord::kImage && kind != PVFormatRecord::kControl) || !IsImageElement(node)) return false;
    DropNodeImage(node);
    return true;
  });
  if (!changed) return;
  RelayoutDisplays();
  NotifyDisplaysOfSelection();
  ResyncSelection();
}
