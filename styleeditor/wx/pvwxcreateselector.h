#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/dialog.h>

class PVCreateSelectorModel;
class PVCssSheetDoc;
class wxChoice;
class wxListCtrl;
class wxStaticText;
class wxTextCtrl;

// The create selector dialog over its model: the ancestors with check
// boxes and their relation, the selector field, the rules that already
// apply, Help, OK and Cancel.
class PVWxCreateSelectorDlg : public wxDialog {
public:
  static constexpr int kSelectorField = 5273, kAncestorList = 5274, kExistingRules = 5276, kAncestorNote = 5277,
                       kHelp = 5280;

  PVWxCreateSelectorDlg(wxWindow* parent, PVCreateSelectorModel& model, const wxSize& size);

  // Tests drive the dialog while it runs; null outside a run.
  static PVWxCreateSelectorDlg* GetRunning();
  ~PVWxCreateSelectorDlg() override;

private:
  void ShowModel();
  void OnChecked(long row, bool ticked);

  PVCreateSelectorModel& model_;
  wxListCtrl* ancestors_;
  wxTextCtrl* selector_;
  wxChoice* existing_;
  wxStaticText* note_;
  bool showing_ = false;
};

// Runs the dialog for the element at the active document's caret over the
// sheet's rules; the selector, none when cancelled or without a caret.
std::optional<std::u16string> pvRunCreateSelectorDlg(wxWindow* parent, const PVCssSheetDoc& sheet);
// The dialog's size when it opens, from the default (the program's
// settings "Create Selector Dialog" width and height).
void pvSetCreateSelectorSize(std::function<wxSize(const wxSize& defaultSize)> size);
