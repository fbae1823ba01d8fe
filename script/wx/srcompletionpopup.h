#pragma once

#include <wx/popupwin.h>
#include <wx/vlbox.h>

#include <string>
#include <vector>

class CSRScriptEditCtrl;

// The completion list: owner-drawn rows of the control's list, a click
// selecting the row without taking the focus, a double click committing.
class CSRCompletionListBox : public wxVListBox {
public:
  static constexpr int kId = 100;

  CSRCompletionListBox(wxWindow* parent, CSRScriptEditCtrl& ctrl);
  void SetFontOfControl(const wxFont& font) { m_font = font; }
  int RowHeight() const;

private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t) const override { return RowHeight(); }
  void OnLeftDown(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);

  CSRScriptEditCtrl& m_ctrl;
  std::vector<wxBitmap> m_images;
  wxFont m_font;
};

// The borderless pop-up that holds the list; it never takes the focus.
class CSRCompletionPopup : public wxPopupWindow {
public:
  CSRCompletionPopup(wxWindow* owner, CSRScriptEditCtrl& ctrl);
  CSRCompletionListBox& List() { return *m_list; }
  // Shows, hides, places and refills the pop-up as the control's list says.
  void Follow();

private:
  CSRScriptEditCtrl& m_ctrl;
  CSRCompletionListBox* m_list;
};

// The tip with a declaration, in the desktop's tooltip colours.
class CSRTipWnd : public wxPopupWindow {
public:
  CSRTipWnd(wxWindow* owner, CSRScriptEditCtrl& ctrl);
  void Follow();
  // The text broken into lines that fit the width, in the tip's font.
  static std::vector<wxString> WrapLines(wxDC& dc, const wxString& text, int width);

private:
  void OnPaint(wxPaintEvent& event);

  CSRScriptEditCtrl& m_ctrl;
};
