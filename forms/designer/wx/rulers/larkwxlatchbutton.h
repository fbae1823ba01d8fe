#pragma once

#include "forms/designer/rulers/larklatchbutton.h"

#include <array>
#include <functional>
#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

class wxDC;

// A bitmap button painted by the toolkit that stays pressed or released:
// Toggle flips it and repaints it; it shows its down bitmap while latched
// and its up bitmap otherwise, copied one to one into its window.
class LarkWxLatchButton final : public wxWindow {
public:
  // The bitmap of a name; an invalid one when there is none.
  using BitmapLoader = std::function<wxBitmap(const std::string& name)>;

  LarkWxLatchButton(wxWindow* parent, const std::string& text);
  // Loads the four bitmaps the text names; false when the up bitmap is
  // missing. With it, the button takes its size.
  bool LoadNamedBitmaps(const BitmapLoader& load);
  void Toggle();
  bool IsLatched() const { return m_latch.IsLatched(); }
  // The button drawn on a surface of its size.
  void Draw(wxDC& dc);

private:
  void OnPaint(wxPaintEvent& event);

  std::string m_text;
  CLatchBitmapButton m_latch;
  std::array<wxBitmap, 4> m_bitmaps;  // by face: up, down, focused, disabled
};
