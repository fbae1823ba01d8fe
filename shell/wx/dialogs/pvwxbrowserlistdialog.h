#pragma once

#include "engine/host/pvbrowserlist.h"

#include <wx/dialog.h>

class wxListBox;

// The window of the browser list: the list box of configured browsers and
// the row of Preview, Add, Remove, Close and Help. What the buttons do and
// when they may be pressed is the list's (PVBrowserListDialog); the window
// shows its labels again whenever it is shown or the list changed.
class PVWxBrowserListDialog : public wxDialog {
public:
  explicit PVWxBrowserListDialog(wxWindow* owner, PVBrowserListDialog::Sender send = {});

  // Fills the list box when the number of browsers changed, then shows the window.
  void ShowList();
  PVBrowserListDialog& GetList() { return list_; }

private:
  void FillBox();
  void UpdateButtons();
  void OnSelect(wxCommandEvent& event);
  void OnButton(wxCommandEvent& event);

  PVBrowserListDialog list_;
  wxListBox* box_ = nullptr;
};

// Installs the one browser-list window of the program (made on first use,
// shown again later) as what command 20000 without a browser shows.
void pvInstallWxBrowserList();
