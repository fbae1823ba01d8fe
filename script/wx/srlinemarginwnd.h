#pragma once

#include <wx/window.h>

#include <vector>

class CSRScriptEditCtrl;

// The flag margin beside a script edit control: the images of the visible
// lines' flags, and clicks that toggle breakpoints (left) and bookmarks (right).
class CSRLineMarginWnd : public wxWindow {
public:
  CSRLineMarginWnd(wxWindow* parent, CSRScriptEditCtrl& ctrl);

private:
  void OnPaint(wxPaintEvent& event);
  void OnClick(wxMouseEvent& event);

  CSRScriptEditCtrl& m_ctrl;
  std::vector<wxBitmap> m_images;
};
