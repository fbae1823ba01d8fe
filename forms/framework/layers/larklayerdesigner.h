#pragma once

#include "base/core/pvtypes.h"

#include <memory>

class CLarkOb;
class CLarkUndoStep;
class CLayerFmt;
class ILarkView;

// What the layer list and its dialog ask of the forms designer's view: the
// design view implements it over its own selection, tools and undo list.
class ILarkLayerDesigner {
public:
  static constexpr PVUInt32 kCmdSelectTool = 60447;
  static constexpr PVUInt32 kCmdLayers = 60441;
  static constexpr PVUInt32 kMsgCurrentLayer = 0x8211;  // wParam: the layer id

  virtual ~ILarkLayerDesigner() = default;

  virtual ILarkView& View() = 0;
  // The view object's layer list, made with its default layer when missing.
  virtual CLayerFmt& Layers() = 0;

  virtual void ClearSelection() = 0;
  // A batch of selection changes: begun, the objects added, reported and ended.
  virtual void BeginSelectionChange() = 0;
  // The object joins the selection; primary: as the primary selection.
  virtual void AddToSelection(CLarkOb& object, bool primary) = 0;
  // True when the batch changed the selection.
  virtual bool EndSelectionChange() = 0;
  // The property window, when there is one, stops (true) or resumes following the selection.
  virtual bool HasPropertyWindow() const = 0;
  virtual bool IsPropertyWindowFrozen() const = 0;
  virtual void FreezePropertyWindow(bool frozen) = 0;

  // The windows of the visible windowed objects are shown again.
  virtual void ShowVisibleWindows() = 0;
  // When zoomed: the scroll position kept by the view object is applied again.
  virtual void ReapplyScrollPosition() = 0;
  // The Select tool (command 60447) is chosen in the view's frame.
  virtual void ChooseSelectTool() = 0;
  virtual void Redraw() = 0;
  // A snapshot of the form before a change, with the description's string id.
  virtual std::unique_ptr<CLarkUndoStep> PrepareUndoStep(PVUInt32 description) = 0;
  // The step becomes one step of the view's undo list.
  virtual void RecordUndoStep(std::unique_ptr<CLarkUndoStep> step) = 0;
};
