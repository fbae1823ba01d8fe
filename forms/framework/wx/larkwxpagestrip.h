#pragma once

#include "forms/framework/util/larkpagestrip.h"

#include <wx/control.h>

// The property window's page strip: a row of tabs with the page names.
class CLarkTextStatic : public wxControl {
public:
  CLarkTextStatic(wxWindow* parent, wxWindowID id);
  // Shows every name, page 0 current; repainted when asked.
  void Reset(bool repaint);
  // Selects the page under the point (repainting when it changes); the current page, -1 when none shows.
  int HitTest(int x, int y);
  CLarkPageStrip& GetStrip() { return m_strip; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  wxSize DoGetBestClientSize() const override;

  CLarkPageStrip m_strip;
};
