#pragma once

#include <string>
#include <vector>

// The inspector's window, as its model drives it: the ancestors list, the
// grid of rows (kept by the model's PVAttrGrid) and the help text, inside
// the inspector's docking view.
class PVAttrPanelFace {
public:
  virtual ~PVAttrPanelFace() = default;
  virtual void SetAncestors(const std::vector<std::u16string>& labels, int index) = 0;
  // The grid's rows changed: lay them out and paint them again.
  virtual void RowsChanged() = 0;
  virtual void SetHelp(const std::u16string& text) = 0;
  // Commits the in-place editor of the active row, when there is one.
  virtual void CommitActive() = 0;
  // Shows or hides the docking view; showing a shown view focuses it.
  virtual void ShowView(bool show) = 0;
  virtual bool IsViewVisible() const = 0;
  // Moves the focus to the row of the attribute.
  virtual void FocusRowNamed(const std::u16string&) {}
};
