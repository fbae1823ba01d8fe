#pragma once

#include "engine/host/pvmodelesswindows.h"
#include "panes/find/pvfindreplacepane.h"

#include <wx/dialog.h>

#include <array>
#include <functional>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNotebook;
class wxSizer;

// The window of the find and replace pane: a modeless dialog of the main
// window with the text, element and entity pages, the constraint box, the
// option boxes in a section that the expand button shows or hides, Help
// and Close. It turns the user's input into calls of the pane and shows the
// pane's state again after each. While a modal dialog or box runs the
// sheet takes no input.
class PVWxFindSheet : public wxDialog, private PVModelessWindow {
public:
  using Dispatch = std::function<void(const PVFindReplacePane::Command&)>;

  PVWxFindSheet(wxWindow* parent, PVFindReplacePane& pane, Dispatch dispatch);
  ~PVWxFindSheet() override;

  // Shows the pane's state: lists, texts, enabling, the expanded section.
  void ShowState();
  wxNotebook* GetNotebook() const { return notebook_; }
  wxWindow* FindControl(int id) const { return FindWindow(id); }

private:
  struct PageControls {
    wxComboBox* find = nullptr;
    wxComboBox* replacement = nullptr;
    std::array<wxButton*, 3> buttons{};
  };

  wxWindow* MakePage(PVFindReplacePane::Page page);
  wxSizer* MakeOptions();
  void BindEvents();
  void ShowPage(PVFindReplacePane::Page page);
  void FillCombo(wxComboBox& combo, const std::vector<std::u16string>& entries);
  void OnPress(PVFindReplacePane::Button button);
  void EnableModeless(bool enable) override { Enable(enable); }

  PVFindReplacePane& pane_;
  Dispatch dispatch_;
  wxNotebook* notebook_ = nullptr;
  std::array<PageControls, 3> pages_;
  wxComboBox* constraint_ = nullptr;
  wxButton* expand_ = nullptr;
  wxSizer* optionSection_ = nullptr;
  std::array<wxCheckBox*, 8> options_{};
  bool showing_ = false;  // ShowState is writing into the controls
};

// The pane's face over a sheet made on the first show.
class PVWxFindFace : public PVFindPaneFace {
public:
  PVWxFindFace(wxWindow* parent, PVFindReplacePane& pane, PVWxFindSheet::Dispatch dispatch)
      : parent_(parent), pane_(pane), dispatch_(std::move(dispatch)) {}
  ~PVWxFindFace() override;

  void Show(bool show) override;
  bool IsVisible() const override;
  void Update() override;
  PVWxFindSheet* GetSheet() const { return sheet_; }

private:
  wxWindow* parent_;
  PVFindReplacePane& pane_;
  PVWxFindSheet::Dispatch dispatch_;
  PVWxFindSheet* sheet_ = nullptr;
};
