#pragma once

#include "forms/framework/wx/larkwxmessagefilter.h"

#include <wx/control.h>

#include <optional>

// The owner-drawn push button of a form object: the object paints it, in
// the form's coordinates, while its current-control fields name the
// button and its state. A click (or the space bar) sends wxEVT_BUTTON with the button's id.
// The object's message filter sees every message first; with the design
// bypass the button works as a button while the form is designed.
class CLarkCtrlButton : public wxControl {
public:
  // parent: the form window the object is painted in.
  CLarkCtrlButton(wxWindow* parent, wxWindowID id, CLarkCtrl& owner, const wxRect& rect, bool designBypass = false);
  bool IsPressed() const { return m_bPressed; }
  // The draw state the object is told: pressed, disabled, focused.
  unsigned GetItemState() const;
  // The check state the object keeps here; the object paints it as it likes.
  int GetCheck() const { return m_nCheck; }
  void SetCheck(int state) { m_nCheck = state; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // The space bar presses the button and its release clicks it.
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void SendClick();
  bool AcceptsFocus() const override { return true; }

  CLarkCtrl& m_owner;
  bool m_bPressed = false;
  int m_nCheck = 0;
  std::optional<LarkWxMessageFilter> m_filter;
};
