#pragma once

#include "shell/bars/pvtoolbarcombo.h"

#include <wx/combobox.h>

#include <string>
#include <vector>

class PVApp;

// The toolbar's macro combo: it lists the active document's and the
// application's macros, refilled when they change and when the list drops
// down, and shows the macro chosen in the command bars; choosing another
// name makes it the chosen one, which every macro combo then shows.
class PVWxMacroCombo : public wxComboBox, public PVToolbarCombo {
public:
  PVWxMacroCombo(wxWindow* toolbar, int windowId, int width, PVApp& app);

  // Lists the macros anew when they changed, and selects the chosen one.
  void ShowMacros(bool force = false);
  // The host refreshes nothing: the list follows the broadcasts.
  void Refresh() override {}
  void OnMacrosChanged() override { ShowMacros(true); }
  void OnChosenMacroChanged() override { ShowMacros(); }

private:
  void OnAccepted();

  PVApp& app_;
  std::vector<std::u16string> names_;
};
