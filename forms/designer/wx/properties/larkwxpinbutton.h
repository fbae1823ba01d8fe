#pragma once

#include <wx/tglbtn.h>

// The property window's pin (27682): a two-state bitmap button whose each
// click flips its state; pressed in, it keeps the window open after OK.
class CLarkToggleButton : public wxBitmapToggleButton {
public:
  static constexpr int kPinId = 27682;
  CLarkToggleButton(wxWindow* parent, int id);
  bool GetState() const { return GetValue(); }
  void SetState(bool down);

private:
  // Draws the bitmap of the state.
  void ShowState();
};
