#pragma once

#include "forms/designer/properties/larkpropcontrols.h"

#include <vector>

// The property window's controls beyond the editors: the object selector,
// the multi check, the page strip, the rows of the list and the window.
class ILarkPropWindowControls : public ILarkPropControls {
public:
  // The object selector (27648).
  virtual ILarkComboBox& Selector() = 0;
  virtual void EnableSelector(bool enabled) = 0;
  // The multi check (27677).
  virtual void SetMultiCheck(bool checked, bool enabled) = 0;
  // The list's rows, each its item index plus 1, in the order shown; no row selected.
  virtual void SetRows(const std::vector<int>& rowData) = 0;
  virtual void RepaintValueCell(int row) = 0;
  // The page strip shows again.
  virtual void RepaintPageStrip() = 0;
  // The in-place editor over the cell (window client coordinates); the list drops down for a choice.
  virtual void ShowEditor(PVUInt32 editorId, const LarkRect& cell, bool dropDown) = 0;
  virtual void HideEditor(PVUInt32 editorId) = 0;
  virtual void FocusList() = 0;
  // The placement of the list in the window, its top row and row height.
  virtual LarkRect GetListRect() const = 0;
  virtual int GetTopRow() const = 0;
  virtual PVInt32 GetRowHeight() const = 0;
  virtual PVInt32 GetListClientWidth() const = 0;
  // Ends a modal window with the code.
  virtual void EndDialog(int code) = 0;
};
