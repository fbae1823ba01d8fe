#pragma once

#include <wx/panel.h>

// The docked bar that hosts one window filling its client area (the
// designer docks its property dialog in it as a pane of its frame's manager).
// The child is the bar's: it goes with the bar.
class CLarkHostBar : public wxPanel {
public:
  explicit CLarkHostBar(wxWindow* parent);

  // The child becomes the bar's and takes its whole client area.
  void SetChild(wxWindow* child);
  wxWindow* GetChild() const { return m_pChild; }

private:
  void OnSize(wxSizeEvent& event);
  void SizeChild();

  wxWindow* m_pChild = nullptr;
};
