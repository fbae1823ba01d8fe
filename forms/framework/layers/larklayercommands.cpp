/*
 * Runs the layer dialog and the switch of the current layer against the designer. The dialog is
 * reached through a runner installed beforehand; without one, editing reports false and nothing
 * changes.
 */
#include "forms/framework/layers/larklayercommands.h"

#include "forms/framework/larkundostep.h"
#include "forms/framework/larkview.h"
#include "forms/framework/layers/larklayerdesigner.h"
#include "forms/framework/layers/larklayerfmt.h"

namespace {

constexpr PVUInt32 kStrLayersUndo = 26678;
LarkLayerDialogRunner gRunner = nullptr;

}  // namespace

void LarkSetLayerDialogRunner(LarkLayerDialogRunner runner) { gRunner = runner; }

bool CLayerFmt::EditLayers(ILarkLayerDesigner& designer) {
  if (!gRunner || !gRunner(*this, designer)) return false;
  designer.ShowVisibleWindows();
  if (designer.View().IsScaled()) designer.ReapplyScrollPosition();
  return true;
}

void LarkOnCurrentLayerMessage(ILarkLayerDesigner& designer, PVInt32 layerId) {
  CLayerFmt& layers = designer.Layers();
  const PVInt32 index = layers.FindLayerIndex(layerId);
  // An unknown layer id or the layer already current leaves the selection and the tool alone.
  if (index < 0 || index == layers.m_nCurrentIndex) return;
  layers.m_nCurrentIndex = index;
  if (designer.View().IsScaled()) designer.ReapplyScrollPosition();
  // Selected objects may now lie on a layer that cannot be edited or is not shown, so the
  // selection goes.
  if (!layers.CanEditCurrentLayer() || layers.m_bCurrentOnly) {
    designer.ClearSelection();
    designer.ChooseSelectTool();
  }
  designer.Redraw();
}

bool LarkOnLayersCommand(ILarkLayerDesigner& designer) {
  // Taken before the dialog can change anything; when EditLayers answers false, the step is
  // dropped unrecorded.
  std::unique_ptr<CLarkUndoStep> step = designer.PrepareUndoStep(kStrLayersUndo);
  if (!designer.Layers().EditLayers(designer)) return false;
  designer.RecordUndoStep(std::move(step));
  return true;
}
