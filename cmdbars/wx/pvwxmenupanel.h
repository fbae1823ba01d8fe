#pragma once

#include <wx/panel.h>

class PVMenuPage;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;
class wxTreeCtrl;

// The window of the Menu page: the tree of menus, the selected entry's
// caption, shortcut, description, macro and group mark, and the buttons that make, delete and move entries.
class PVWxMenuPanel : public wxPanel {
public:
  PVWxMenuPanel(wxWindow* parent, PVMenuPage& page);

  // The tree and fields show the page's state anew.
  void ShowState();

private:
  void Run(void (*action)(PVMenuPage&));

  PVMenuPage& page_;
  wxTreeCtrl* tree_;
  wxTextCtrl* caption_;
  wxTextCtrl* shortcut_;
  wxTextCtrl* description_;
  wxChoice* macro_;
  wxCheckBox* beginGroup_;
  wxButton* newEntry_;
  wxButton* newItem_;
  wxButton* delete_;
  wxButton* moveUp_;
  wxButton* moveDown_;
  bool showing_ = false;
};
