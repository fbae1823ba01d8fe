#pragma once

#include "styleeditor/pvstyleeditorhost.h"

#include <string>

class wxDialog;
class wxWindow;

// The style-sheet editor's window: the sheet's text in a fixed-pitch field
// (empty for a new file); OK writes it whole or not at all, Cancel leaves
// the file as it was. A file that cannot be written says so and keeps the
// dialog open with the text. It cannot create a selector first: a request
// for one ends as cancelled.
class PVWxCssEditor : public PVCssEditorWindow {
public:
  static constexpr int kTextId = 1001;

  explicit PVWxCssEditor(wxWindow* parent) : parent_(parent) {}
  PVCssEditOutcome Edit(const PVCssEditRequest& request) override;

  // Tests drive the dialog while it runs; null outside Edit.
  static wxDialog* GetRunning();

private:
  wxWindow* parent_;
};

// Installs the editor for the program: dialogs over the given window.
void pvInstallWxCssEditor(wxWindow* parent);
