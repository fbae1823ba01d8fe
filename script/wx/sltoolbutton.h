#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>

// A small picture button of the script view: a press (or a double click)
// runs its command at once; its checked look is set only by its owner.
class CSLToolButton : public wxWindow {
public:
  CSLToolButton(wxWindow* parent, wxWindowID id, const wxBitmap& picture, std::function<void(int)> onPress);

  void SetChecked(bool checked);
  bool IsChecked() const { return m_bChecked; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnPress(wxMouseEvent& event);

  wxBitmap m_picture;
  std::function<void(int)> m_onPress;
  bool m_bChecked = false;
};
