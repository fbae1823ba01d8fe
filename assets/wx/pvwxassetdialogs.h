#pragma once

#include "assets/pvassetdialogs.h"

#include <wx/dialog.h>

#include <array>

class wxListBox;
class wxStaticText;
class wxTextCtrl;

// The eight prompt rows of the two prompt dialogs: label 501 + i, edit 101 + i.
class PVWxPromptRows {
public:
  // Adds the rows to the sizer; the first `reserved` keep their place when hidden.
  void Create(wxWindow* parent, wxSizer& sizer, int reserved);
  // Shows the rows used with their labels and defaults, hides and empties the others.
  void Show(const PVAssetPromptRows& rows);
  // What was typed into the rows used.
  void Store(PVAssetPromptRows& rows) const;
  bool IsRowShown(int i) const;

private:
  std::array<wxStaticText*, PVAssetPromptRows::kRows> labels_{};
  std::array<wxTextCtrl*, PVAssetPromptRows::kRows> edits_{};
};

// Asset Details (28025).
class PVWxAssetDetailsDlg : public wxDialog {
public:
  PVWxAssetDetailsDlg(wxWindow* parent, PVAssetDetailsDlg& model);
  bool TransferDataFromWindow() override;
  const PVWxPromptRows& Rows() const { return rows_; }

private:
  PVAssetDetailsDlg& model_;
  PVWxPromptRows rows_;
};

// Select Type of Asset (28007): the class list 28203 beside the rows.
class PVWxAssetTypeDlg : public wxDialog {
public:
  PVWxAssetTypeDlg(wxWindow* parent, PVAssetTypeDlg& model);
  bool TransferDataFromWindow() override;
  const PVWxPromptRows& Rows() const { return rows_; }
  wxListBox* Classes() const { return classes_; }

private:
  void OnSelect(wxCommandEvent& event);

  PVAssetTypeDlg& model_;
  PVWxPromptRows rows_;
  wxListBox* classes_ = nullptr;
};

// The item properties (28009): description 28224, icon 28223 and its browse button 28225.
class PVWxAssetPropertiesDlg : public wxDialog {
public:
  PVWxAssetPropertiesDlg(wxWindow* parent, PVAssetPropertiesDlg& model);
  bool TransferDataFromWindow() override;

private:
  void OnBrowse(wxCommandEvent& event);

  PVAssetPropertiesDlg& model_;
  wxTextCtrl* description_ = nullptr;
  wxTextCtrl* icon_ = nullptr;
};

// The dialogs shown modally over the program's main window.
class PVWxAssetDialogs : public PVAssetDialogs {
public:
  bool ShowDetails(PVAssetDetailsDlg& dialog) override;
  bool ShowType(PVAssetTypeDlg& dialog) override;
  bool ShowProperties(PVAssetPropertiesDlg& dialog) override;
};
