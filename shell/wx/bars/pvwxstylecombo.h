#pragma once

#include "shell/bars/pvstylecombo.h"
#include "shell/bars/pvtoolbarcombo.h"

#include <wx/combobox.h>

class PVApp;
class PVAppDocuments;

// The toolbar's paragraph style combo: at every refresh of its host it shows
// the style names of the active editor's selection with the element at the
// caret selected; choosing another name applies that style.
class PVWxStyleCombo : public wxComboBox, public PVToolbarCombo {
public:
  PVWxStyleCombo(wxWindow* toolbar, int windowId, int width, PVApp& app);

  const PVStyleComboState& GetState() const { return state_; }
  // Shows the state when it differs from the one shown.
  void ShowState(const PVStyleComboState& state);
  // Only a combo that shows follows the document.
  void Refresh() override;
  // The refresh of every combo is over: the style list is asked anew next time.
  void AfterRefresh() override;

private:
  // Opening the list remembers the shown style and takes "(None)" out;
  // closing it puts "(None)" back and shows the current style again.
  void OnDropDown();
  void OnCloseUp();
  void SelectCurrent();
  void OnChosen();

  PVApp& app_;
  PVStyleComboState state_;
  PVStyleComboChoice choice_;
};

// The font every toolbar combo box shows its entries in.
wxFont pvToolbarComboFont();
// A toolbar combo's list closed: the focus goes back to the active
// document's view, where the author goes on typing.
void pvReturnFocusToView(wxWindow& combo);
