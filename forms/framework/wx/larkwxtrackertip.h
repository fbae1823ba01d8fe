#pragma once

#include <string>

#include <wx/popupwin.h>

// The designer's tracking tip: a bordered pop-up in the system's tooltip
// colours, sized to its one line of text in a 10-point sans font, placed
// by LarkPlaceTrackerTip. It is made on the first ShowTip and goes with
// its owner.
class CTrackerTip {
public:
  CTrackerTip() = default;
  CTrackerTip(const CTrackerTip&) = delete;
  CTrackerTip& operator=(const CTrackerTip&) = delete;
  ~CTrackerTip();

  // x, y: the reference point in the view's client coordinates; w, h: the
  // object's zoomed size. False when the window cannot be made.
  bool ShowTip(wxWindow* view, int x, int y, int w, int h, const std::u16string& text);
  bool CreateTip(wxWindow* view);
  void DestroyTip();
  wxPopupWindow* GetWindow() const { return m_pWindow; }

  // The font all tips draw with.
  static const wxFont& TipFont();

private:
  wxPopupWindow* m_pWindow = nullptr;
};
