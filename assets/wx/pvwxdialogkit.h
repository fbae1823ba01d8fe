#pragma once

#include <wx/dialog.h>

class wxSizer;

// What the asset manager's modal dialogs share: their layout with OK and
// Cancel below the content, and showing one over the program's main window.
void pvFinishAssetDialog(wxDialog& dialog, wxSizer* content);
wxWindow* pvAssetDialogOwner();

// Shows the window of the model modally; whether the author pressed OK.
template <class Window, class Model>
bool pvShowAssetDialog(Model& model) {
  Window window(pvAssetDialogOwner(), model);
  return window.ShowModal() == wxID_OK;
}
