#pragma once

#include <wx/control.h>

class wxTextCtrl;

// A toolbar item that hosts the label "Size:" and an edit field; the Enter
// key in the field acts as a click of the item's command.
class PVWxEditBoxButton : public wxControl {
public:
  PVWxEditBoxButton(wxWindow* toolbar, int id);
  wxTextCtrl* GetEdit() const { return edit_; }

private:
  wxTextCtrl* edit_;
};
