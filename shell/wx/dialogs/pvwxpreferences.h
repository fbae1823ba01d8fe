#pragma once

#include "shell/preferences/pvpreferencessheet.h"

#include <wx/panel.h>
#include <wx/propdlg.h>

#include <vector>

class wxBookCtrlEvent;

// One page of the preferences sheet, built from its layout; its controls
// carry the records' ids and are reached through FindWindow.
class PVWxPreferencePage : public wxPanel, public PVPrefControls {
public:
  PVWxPreferencePage(wxWindow* parent, std::u16string_view layout, PVPreferencesSheet& sheet);

  bool Has(int id) const override;
  std::u16string GetText(int id) const override;
  void SetText(int id, std::u16string_view text) override;
  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;
  bool IsEnabled(int id) const override;
  void Enable(int id, bool enable) override;
  void Show(int id, bool show) override;
  void Move(int id, int dx, int dy) override;
  void Focus(int id) override;
  void SetItems(int id, const std::vector<std::u16string>& items) override;
  void Select(int id, int index) override;
  void SetRange(int id, int minimum, int maximum) override;
  void RepaintColour(int id) override;

private:
  void Build(std::u16string_view layout);
  void OnCommand(wxCommandEvent& event);

  PVPreferencesSheet& sheet_;
};

// The preferences sheet: a property sheet whose pages keep the author on a
// page with an unsound number, store every page on OK and apply once.
class PVWxPreferencesDialog : public wxPropertySheetDialog {
public:
  PVWxPreferencesDialog(wxWindow* parent, PVPreferencesSheet& sheet);
  ~PVWxPreferencesDialog() override;

  PVWxPreferencePage* GetPage(int index) const;
  int GetPageCount() const { return static_cast<int>(pages_.size()); }

private:
  void OnPageChanging(wxBookCtrlEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void Place();

  PVPreferencesSheet& sheet_;
  std::vector<PVWxPreferencePage*> pages_;
};

// The choosers and font lists of the windowed program.
class PVWxPrefServices : public PVPrefServices {
public:
  std::vector<std::u16string> FontFamilies(bool fixedPitchOnly) override;
  std::u16string ShownFace(std::u16string_view name, bool fixedPitch) override;
  std::optional<PVPrefColour> ChooseColour(PVPrefColour colour) override;
  std::optional<std::u16string> ChooseFolder(std::u16string_view start) override;
  std::optional<std::u16string> ChooseFile(std::u16string_view start, std::u16string_view title,
                                           std::u16string_view pattern) override;
};
