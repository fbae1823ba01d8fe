#pragma once

#include <wx/control.h>

class CLarkOb;

// The owner-drawn push button of a form object: the object paints it, in
// the form's coordinates, while its current-control fields name the
// button and its state. A click sends wxEVT_BUTTON with the button's id.
class CLarkCtrlButton : public wxControl {
public:
  // parent: the form window the object is painted in.
  CLarkCtrlButton(wxWindow* parent, wxWindowID id, CLarkOb& owner, const wxRect& rect);
  bool IsPressed() const { return m_bPressed; }
  // The draw state the object is told: pressed, disabled, focused.
  unsigned GetItemState() const;

private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  bool AcceptsFocus() const override { return true; }

  CLarkOb& m_owner;
  bool m_bPressed = false;
};
