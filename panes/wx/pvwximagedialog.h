#pragma once

#include "panes/html/pvimagedialog.h"

#include <wx/dialog.h>

class PVDocEditor;
class PVElement;
class wxButton;
class wxComboBox;
class wxTextCtrl;

// The image dialog: SRC, ALT, ALIGN, WIDTH, HEIGHT and BORDER of an image,
// with the accessibility items when accessibility_prompting is on.
class PVWxImageDialog : public wxDialog {
public:
  PVWxImageDialog(wxWindow* parent, PVImageDialog& model, PVDocEditor* editor);

  // The OK button's work (also for tests): true when the dialog may close.
  bool TryAccept();

private:
  void Build();
  void ShowValues();
  void TakeValues();
  void UpdateButtons();
  void OnCommand(wxCommandEvent& event);
  void EditLongDescription();
  wxTextCtrl* Edit(PVUInt16 id) const;

  PVImageDialog& model_;
  PVDocEditor* editor_;
  wxComboBox* align_ = nullptr;
  wxButton* ok_ = nullptr;
};

// Runs the image dialog on an element of the editor's page and, when the
// author accepts, sets its six attributes and applies the long
// description. validating: the variant that insists on an alternative text.
bool pvRunImageDialogOnElement(wxWindow* owner, PVDocEditor& editor, PVElement& image, bool validating);
