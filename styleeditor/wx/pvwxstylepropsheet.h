#pragma once

#include <wx/dialog.h>

#include <vector>

class PVStylePropSheet;
class PVWxStylePage;
class wxBookCtrlEvent;
class wxChoice;
class wxNotebook;

// The "Style" property sheet: the selector box above the notebook of the
// sheet's pages, and OK and Cancel. OK builds the sheet's result.
class PVWxStylePropSheet : public wxDialog {
public:
  PVWxStylePropSheet(wxWindow* parent, PVStylePropSheet& sheet);

  // Tests drive the dialog while it runs; null outside a run.
  static PVWxStylePropSheet* GetRunning();
  bool RunModal();

  wxChoice* GetSelectorBox() const { return selectors_; }
  wxNotebook* GetNotebook() const { return notebook_; }
  // Chooses the entry, as the author does in the box.
  void SelectEntry(int index);

private:
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnHelp();
  PVWxStylePage* ShownPage() const;

  PVStylePropSheet& sheet_;
  wxChoice* selectors_;
  wxNotebook* notebook_;
  std::vector<PVWxStylePage*> pages_;
};

// Installs the sheet for the style commands: dialogs over the window a
// command names, else the program's top window.
void pvInstallWxStylePropSheet();
