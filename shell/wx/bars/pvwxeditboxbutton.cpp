/*
 * Builds a toolbar item of fixed size from a label and a text field, and turns Enter in the field
 * into a menu command event that carries the item's own id.
 */
#include "shell/wx/bars/pvwxeditboxbutton.h"

#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

PVWxEditBoxButton::PVWxEditBoxButton(wxWindow* toolbar, int id)
    : wxControl(toolbar, id, wxDefaultPosition, wxSize(107, 24), wxBORDER_NONE) {
  // The label and the field take the places and child ids of the item's layout.
  auto* label = new wxStaticText(this, id + 1, "Size:", wxPoint(2, 4), wxSize(28, 18), wxST_NO_AUTORESIZE);
  // Without wxTE_PROCESS_ENTER the field would not send the wxEVT_TEXT_ENTER bound below.
  edit_ = new wxTextCtrl(this, id + 2, wxEmptyString, wxPoint(34, 2), wxSize(71, 20), wxTE_PROCESS_ENTER);
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetPointSize(8);
  label->SetFont(font);
  edit_->SetFont(font);
  edit_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
    wxCommandEvent click(wxEVT_MENU, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
  });
}
