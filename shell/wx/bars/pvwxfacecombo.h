#pragma once

#include "shell/bars/pvfacecombo.h"
#include "shell/bars/pvstylecombo.h"
#include "shell/bars/pvtoolbarcombo.h"

#include <wx/combobox.h>

class PVAppDocuments;

// The toolbar's font face combo: at every refresh of its host it shows the
// default face, the installed faces and the face at the active editor's
// selection; choosing another face sends the face command. The blank entry
// stands for "no face to show" and is not offered while the list is open.
class PVWxFaceCombo : public wxComboBox, public PVToolbarCombo {
public:
  PVWxFaceCombo(wxWindow* toolbar, int windowId, int width, PVAppDocuments& documents);

  const PVFaceComboState& GetState() const { return state_; }
  // Shows the state when it differs from the one shown.
  void ShowState(const PVFaceComboState& state);
  void Refresh() override;

private:
  void OnDropDown();
  void OnCloseUp();
  void OnChosen();
  void SelectEntry(const std::u16string& name);

  PVAppDocuments& documents_;
  PVFaceComboState state_;
  PVStyleComboChoice choice_;
};

// Fills the program's font names with the installed faces, once.
void pvFillFontNameTable();
