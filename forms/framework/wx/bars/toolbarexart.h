#pragma once

#include <wx/aui/auibar.h>

class CToolBarEx;

// The flat bar's painting: face background, a frame only on the hot
// button, sunken checked buttons, etched separators, embossed images of
// disabled buttons and a gripper of two raised bars. A bar with flat off is painted by the toolkit's own art.
class CToolBarExArt : public wxAuiDefaultToolBarArt {
public:
  wxAuiToolBarArt* Clone() override { return new CToolBarExArt(*this); }

  void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
  void DrawSeparator(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  void DrawGripper(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
  wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override;
  int GetElementSize(int element) override;

  // The bar's width of plain separators, and whether it paints flat.
  void SetSeparatorWidth(int width) { m_separatorWidth = width; }
  void SetFlat(bool flat) { m_bFlat = flat; }

private:
  static CToolBarEx* FlatBar(wxWindow* wnd);

  int m_separatorWidth = 8;
  bool m_bFlat = true;
};
