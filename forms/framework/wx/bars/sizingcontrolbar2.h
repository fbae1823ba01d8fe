#pragma once

#include "forms/framework/bars/sizingbarcaption.h"

#include <wx/panel.h>

class wxAuiPaneInfo;

// The forms toolkit's docking bar: a pane of its frame's wxAuiManager with
// a window-style caption showing its title, in the active colours while the
// keyboard focus is inside the bar. Docked at a side or floating the
// manager draws the caption through CSizingBarDockArt; docked at the top or
// the bottom the bar draws it itself, upright in a strip at its left with
// a close button at the strip's top. The child it hosts fills the rest.
class CSizingControlBar2 : public wxPanel {
public:
  CSizingControlBar2(wxWindow* parent, wxWindowID id, const wxString& title);

  // The child becomes the bar's, in place of the one it had, and fills the
  // bar beside its caption.
  void SetChild(wxWindow* child);
  bool IsActive() const { return m_activity.IsActive(); }
  // The bar is docked at the top or the bottom of its frame (its caption upright).
  bool IsHorzDocked() const;

  // The caption as the bar draws it in its strip.
  LarkCaptionLayout CaptionLayout() const;
  wxRect CloseButtonRect() const;

  // The focus check of the idle time; public for the frame's own idle handling.
  void UpdateActivity();
  // The pane changed its dock: the manager's caption or the bar's strip.
  void SyncCaptionPlace();

private:
  const wxAuiPaneInfo* Pane() const;
  void OnIdle(wxIdleEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void SizeChild();

  wxWindow* m_pChild = nullptr;
  CLarkCaptionActivity m_activity;
  bool m_bStrip = false;
};

// The strip's width at the left of a bar docked at the top or the bottom.
inline constexpr int kLarkCaptionStrip = 15;
