/*
 * Sets an asset dialog's content above its OK and Cancel buttons, and finds the owner window, null
 * when there is no application object.
 */
#include "assets/wx/pvwxdialogkit.h"

#include <wx/app.h>
#include <wx/sizer.h>

void pvFinishAssetDialog(wxDialog& dialog, wxSizer* content) {
  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(content, 1, wxEXPAND | wxALL, 10);
  all->Add(dialog.CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  dialog.SetSizerAndFit(all);
  dialog.CentreOnParent();
}

wxWindow* pvAssetDialogOwner() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }
