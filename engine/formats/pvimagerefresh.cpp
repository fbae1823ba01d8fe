// Inline images switched on or off for a whole document: each image
// element's record made again, with its picture or without.
#include "engine/editor/pvdoceditor.h"

#include "engine/formats/pvformatrecords.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"

namespace {

// A node without a record gives -1, so RefreshAllImages still tries it while DropAllImages passes
// over it.
PVInt32 recordKind(const PVNode* node) {
  const auto* record = static_cast<const PVFormatInfo*>(node->GetPropertyData(kFormatInfoName));
  return record ? record->GetRecordKind() : -1;
}

}  // namespace

bool PVDocEditor::RefreshImageRecord(PVNode* node) {
  if (!node || !viewOptions_.showInlineImages || !IsImageElement(node)) return false;
  return ReplaceFormatInfo(node, CreateFormatInfo(node, nullptr));
}

void PVDocEditor::RefreshAllImages() {
  // The option must be switched on before this call, just as DropAllImages needs it already off;
  // otherwise both return at once.
  if (!GetDocument() || !viewOptions_.showInlineImages || viewOptions_.sourceMode) return;
  const bool changed = ChangeEveryNode([](PVDocEditor& editor, PVNode* node) {
    return recordKind(node) != PVFormatRecord::kImage && editor.RefreshImageRecord(node);
  });
  if (changed) ShowChangedNodes();
}

void PVDocEditor::DropAllImages() {
  if (!GetDocument() || viewOptions_.showInlineImages || viewOptions_.sourceMode) return;
  const bool changed = ChangeEveryNode([](PVDocEditor& editor, PVNode* node) {
    const PVInt32 kind = recordKind(node);
    // Controls are looked at as well as images, but one that is not an image element keeps its
    // record.
    if ((kind != PVFormatRecord::kImage && kind != PVFormatRecord::kControl) || !editor.IsImageElement(node))
      return false;
    editor.DropNodeImage(node);
    return true;
  });
  // The layouts are made again after ChangeEveryNode has released its lock, and not at all when no
  // record changed.
  if (changed) ShowChangedNodes();
}
