#pragma once

#include "panes/inspector/pvattrlabeldrag.h"

#include <functional>
#include <string>

#include <wx/scrolwin.h>

class PVAttrInspector;
class PVAttrGrid;
class wxComboBox;
class wxTextCtrl;

// The inspector's grid: the rows of the model's PVAttrGrid painted in two
// columns (names, values), and one in-place editor, an edit or a combo of
// the row's choices, on the active row. Leaving the editor commits its value.
// A drag on the row labels moves the active row with the pointer.
class PVWxAttrGrid : public wxScrolledWindow {
public:
  static constexpr int kRowHeight = 20;
  static constexpr int kMinColumn = 50;

  PVWxAttrGrid(wxWindow* parent, PVAttrInspector& inspector);

  // The model's rows changed: lay out, repaint, and keep the editor on the
  // active row or put it away.
  void RowsChanged();
  // Command 1000 + n: the focus goes to row n (read-only rows skipped);
  // past the ends the callback steps out of the grid.
  void FocusRow(int command);
  // Commits the active row's editor; the grid's commit result.
  int CommitActive();
  bool HasActiveEditor() const;
  // The row under a point of the window; -1 when none.
  int RowAt(const wxPoint& point) const;
  // A value dropped onto a row: it goes into the row's editor and is
  // committed at once. Read-only rows and the new-attribute row take none.
  bool AcceptsDrop(int index) const;
  bool DropValue(int index, const std::u16string& value);
  void SetRatio(double ratio);
  double GetRatio() const { return ratio_; }
  bool IsDraggingLabels() const { return labelDrag_.IsDragging(); }
  int NameColumnWidth() const;

  // Where the focus goes past the first or last row, and the document window.
  std::function<void(bool forward)> onStepOut;
  std::function<void()> focusDocument;
  std::function<void(const std::u16string&)> onHelp;

  wxTextCtrl* GetEdit() const { return edit_; }
  wxComboBox* GetCombo() const { return combo_; }

private:
  PVAttrGrid& Rows() const;
  void Paint();
  void PlaceEditor();
  void HideEditor();
  wxWindow* Editor() const;
  std::u16string EditorText() const;
  void OnEditorKey(wxKeyEvent& event);
  void OnEditorFocusLost(wxFocusEvent& event);
  void OnClick(wxMouseEvent& event);
  void OnDrag(wxMouseEvent& event);
  void OnRelease(wxMouseEvent& event);
  void ScrollIntoView(int index);

  PVAttrInspector& inspector_;
  wxTextCtrl* edit_;
  wxComboBox* combo_;
  double ratio_ = 0.3;
  bool draggingDivider_ = false;
  PVAttrLabelDrag labelDrag_;
  bool listOpen_ = false;
  bool placing_ = false;  // the program moves the focus between editors
};
