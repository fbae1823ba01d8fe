#pragma once

#include "layout/display/pvtagtiptext.h"

#include <string>
#include <vector>

#include <wx/popupwin.h>

// The small window of a tag tip, in the system's tooltip colours with a
// drop shadow: the heading bold, the grey part after it, then the rest.
// One exists for the process; the display under the mouse fills it.
class PVWxTagTipWindow : public wxPopupWindow {
public:
  static constexpr int kShadow = 6;

  // The process's tip window, made on first use over the parent's top window.
  static PVWxTagTipWindow& Get(wxWindow* parent);
  // The shown one, null when no tip shows.
  static PVWxTagTipWindow* Shown();

  // Sizes the window to the text and shows it near the screen point of the
  // cursor, without taking the focus.
  void ShowText(const std::u16string& text, const wxPoint& cursor);
  void HideTip();
  const std::u16string& GetText() const { return text_; }

private:
  explicit PVWxTagTipWindow(wxWindow* parent);
  wxFont FontOf(PVTipRun::Style style) const;
  void OnPaint(wxPaintEvent& event);

  std::u16string text_;
  std::vector<PVTipRun> runs_;
  int lineHeight_ = 0;
};
