#pragma once

#include <wx/vlbox.h>

class CLarkPropertyDlg;

// The property window's rows (27654): draws what the window's list model
// describes of each row, and drags the splitter with the mouse captured.
class CLarkPropList : public wxVListBox {
public:
  static constexpr int kId = 27654;
  CLarkPropList(wxWindow* parent, CLarkPropertyDlg& owner);
  // The window's rows changed.
  void SetRowCount(std::size_t count);
  void RepaintValueCell(int row);
  int GetTopRow() const { return int(GetVisibleRowsBegin()); }
  int GetRowHeight() const;
  // A new font measures the rows again.
  bool SetFont(const wxFont& font) override;

private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;
  void OnMouseMove(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnSelected(wxCommandEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScrolled(wxScrollWinEvent& event);
  void EndDrag();

  CLarkPropertyDlg& m_owner;
  bool m_bNavigationOnly = false;
  mutable int m_nCharHeight = 0;  // of the list's font; 0 until measured
};
