#pragma once

#include "script/editctrl/srfindstate.h"

#include <wx/dialog.h>

#include <functional>

class wxCheckBox;
class wxComboBox;
class wxRadioButton;

// The Find and Replace dialogs of the script edit control: their texts and
// choices come from and go back to the shared find state.
class CSRFindDlgBase : public wxDialog {
public:
  enum : int {
    kFindText = 28194,
    kReplaceText = 28201,
    kWholeWord = 28196,
    kMatchCase = 28197,
    kOption = 28198,
    kDirection = 28199,
    kScopeSelection = 28202,
    kScopeWhole = 28203,
    kFindNext = SRReplaceButtons::kFindNext,
    kMarkAll = 28205,
    kReplace = SRReplaceButtons::kReplace,
    kReplaceAll = SRReplaceButtons::kReplaceAll,
  };

protected:
  CSRFindDlgBase(wxWindow* parent, int templateId, const wxString& title);
  // The find combo and the three check boxes, filled from the state.
  void AddFindControls(wxSizer& sizer, const CSRFindState& state);
  // The dialog's values into the state, the find text into its history.
  void TakeFindValues(CSRFindState& state);

  wxComboBox* m_find = nullptr;

private:
  wxCheckBox* m_matchCase = nullptr;
  wxCheckBox* m_wholeWord = nullptr;
  wxCheckBox* m_option = nullptr;
};

// Modal; closes with Find Next or Mark All, or as cancelled without a find text.
class CSRFindDlg : public CSRFindDlgBase {
public:
  explicit CSRFindDlg(wxWindow* parent);

private:
  void OnButton(int id);
  wxRadioButton* m_down = nullptr;
};

// Modal, and open until Cancel: each button asks the control, which answers
// whether it found or replaced something.
class CSRReplaceDlg : public CSRFindDlgBase {
public:
  using Ask = std::function<bool(int buttonId)>;
  CSRReplaceDlg(wxWindow* parent, bool selectionAvailable, Ask ask);

  void UpdateButtons(int defaultId);

private:
  void OnButton(int id);
  int Scope() const;

  Ask m_ask;
  wxComboBox* m_replace = nullptr;
  wxRadioButton* m_whole = nullptr;
  wxRadioButton* m_selection = nullptr;
};
