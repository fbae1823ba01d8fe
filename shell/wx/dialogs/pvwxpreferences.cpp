// The windowed preferences sheet.
#include "shell/wx/dialogs/pvwxpreferences.h"

#include "engine/host/pvhelprequests.h"
#include "layout/wx/pvwxfontfaces.h"
#include "platform/wx/pvwxtext.h"
#include "shell/preferences/pvpreferencelayouts.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

using T = PVPrefControlType;

constexpr int kBrowseBit = 0x1000, kUpDownBit = 0x4000;
constexpr int kSwatchWidth = 40, kSwatchHeight = 16;

wxBitmap Swatch(PVPrefColour colour) {
  wxBitmap bitmap(kSwatchWidth, kSwatchHeight);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxColour(colour.red, colour.green, colour.blue)));
  dc.Clear();
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, 0, kSwatchWidth, kSwatchHeight);
  return bitmap;
}

wxSizer* LabelledRow(wxWindow* parent, std::u16string_view label, wxWindow* control) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(parent, wxID_ANY, pvToWx(label)), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(control, 0, wxALIGN_CENTER_VERTICAL);
  return row;
}

}  // namespace

PVWxPreferencePage::PVWxPreferencePage(wxWindow* parent, std::u16string_view layout, PVPreferencesSheet& sheet)
    : wxPanel(parent), sheet_(sheet) {
  Build(layout);
  Bind(wxEVT_BUTTON, &PVWxPreferencePage::OnCommand, this);
  Bind(wxEVT_CHECKBOX, &PVWxPreferencePage::OnCommand, this);
  Bind(wxEVT_RADIOBUTTON, &PVWxPreferencePage::OnCommand, this);
  Bind(wxEVT_TEXT, &PVWxPreferencePage::OnCommand, this);
  Bind(wxEVT_COMBOBOX, &PVWxPreferencePage::OnCommand, this);
  Bind(wxEVT_SPIN, [this](wxSpinEvent& event) {
    if (Has(event.GetId() - kUpDownBit))
      static_cast<wxTextCtrl*>(FindWindow(event.GetId() - kUpDownBit))->SetValue(wxString::Format("%d", event.GetPosition()));
  });
}

void PVWxPreferencePage::Build(std::u16string_view layout) {
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  columns->Add(column, 1, wxALL, 8);
  wxSizer* target = column;
  wxWindow* parent = this;
  bool firstRadio = false;
  for (const PVPrefControlSpec& spec : pvPreferencePageLayout(layout)) {
    switch (spec.type) {
      case T::kEdit:
        target->Add(LabelledRow(parent, spec.label, new wxTextCtrl(parent, spec.id, "", wxDefaultPosition,
                                                                   wxSize(180, -1))),
                    0, wxEXPAND | wxBOTTOM, 4);
        break;
      case T::kFolderEdit:
      case T::kFileEdit: {
        target->Add(new wxStaticText(parent, wxID_ANY, pvToWx(spec.label)), 0, wxBOTTOM, 2);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxTextCtrl(parent, spec.id), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        row->Add(new wxButton(parent, spec.id + kBrowseBit, "Browse..."), 0, wxALIGN_CENTER_VERTICAL);
        target->Add(row, 0, wxEXPAND | wxBOTTOM, 4);
        break;
      }
      case T::kNumber: {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxTextCtrl(parent, spec.id, "", wxDefaultPosition, wxSize(70, -1)), 0, wxALIGN_CENTER_VERTICAL);
        row->Add(new wxSpinButton(parent, spec.id + kUpDownBit, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL), 0,
                 wxALIGN_CENTER_VERTICAL);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(parent, wxID_ANY, pvToWx(spec.label)), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        line->Add(row);
        target->Add(line, 0, wxEXPAND | wxBOTTOM, 4);
        break;
      }
      case T::kCheck:
        target->Add(new wxCheckBox(parent, spec.id, pvToWx(spec.label)), 0, wxBOTTOM, 4);
        break;
      case T::kGroup: {
        auto* group = new wxStaticBoxSizer(new wxStaticBox(this, spec.id, pvToWx(spec.label)), wxVERTICAL);
        column->Add(group, 0, wxEXPAND | wxBOTTOM, 6);
        target = group;
        parent = group->GetStaticBox();
        firstRadio = true;
        break;
      }
      case T::kRadio:
        target->Add(new wxRadioButton(parent, spec.id, pvToWx(spec.label), wxDefaultPosition, wxDefaultSize,
                                      firstRadio ? wxRB_GROUP : 0),
                    0, wxALL, 2);
        firstRadio = false;
        break;
      case T::kGroupEnd:
        target = column;
        parent = this;
        break;
      case T::kColour:
        target->Add(LabelledRow(parent, spec.label, new wxBitmapButton(parent, spec.id, Swatch({}))), 0,
                    wxEXPAND | wxBOTTOM, 2);
        break;
      case T::kFontCombo:
      case T::kSizeCombo: {
        auto* combo = new wxComboBox(parent, spec.id, "", wxDefaultPosition,
                                     wxSize(spec.type == T::kFontCombo ? 180 : 70, -1), 0, nullptr, wxCB_DROPDOWN);
        target->Add(LabelledRow(parent, spec.label, combo), 0, wxEXPAND | wxBOTTOM, 4);
        break;
      }
      case T::kNote: {
        auto* note = new wxStaticText(parent, spec.id, pvToWx(spec.label));
        note->Wrap(300);
        target->Add(note, 0, wxBOTTOM, 4);
        break;
      }
      case T::kColumnBreak:
        column = new wxBoxSizer(wxVERTICAL);
        columns->Add(column, 1, wxALL, 8);
        target = column;
        break;
    }
  }
  SetSizer(columns);
}

void PVWxPreferencePage::OnCommand(wxCommandEvent& event) {
  if (event.GetEventType() == wxEVT_BUTTON)
    sheet_.OnButton(*this, event.GetId());
  else
    sheet_.UpdateEnabling(*this);
}

bool PVWxPreferencePage::Has(int id) const { return const_cast<PVWxPreferencePage*>(this)->FindWindow(id); }

std::u16string PVWxPreferencePage::GetText(int id) const {
  wxWindow* window = const_cast<PVWxPreferencePage*>(this)->FindWindow(id);
  if (auto* combo = dynamic_cast<wxComboBox*>(window)) return pvFromWx(combo->GetValue());
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) return pvFromWx(text->GetValue());
  return window ? pvFromWx(window->GetLabel()) : std::u16string();
}

void PVWxPreferencePage::SetText(int id, std::u16string_view text) {
  wxWindow* window = FindWindow(id);
  if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    combo->ChangeValue(pvToWx(text));
  } else if (auto* field = dynamic_cast<wxTextCtrl*>(window)) {
    field->ChangeValue(pvToWx(text));
    if (auto* spin = dynamic_cast<wxSpinButton*>(FindWindow(id + kUpDownBit))) {
      long value = 0;
      if (field->GetValue().ToLong(&value)) spin->SetValue(static_cast<int>(value));
    }
  } else if (window) {
    window->SetLabel(pvToWx(text));
  }
}

bool PVWxPreferencePage::IsChecked(int id) const {
  wxWindow* window = const_cast<PVWxPreferencePage*>(this)->FindWindow(id);
  if (auto* check = dynamic_cast<wxCheckBox*>(window)) return check->GetValue();
  if (auto* radio = dynamic_cast<wxRadioButton*>(window)) return radio->GetValue();
  return false;
}

void PVWxPreferencePage::SetChecked(int id, bool checked) {
  wxWindow* window = FindWindow(id);
  if (auto* check = dynamic_cast<wxCheckBox*>(window)) check->SetValue(checked);
  if (auto* radio = dynamic_cast<wxRadioButton*>(window); radio && checked) radio->SetValue(true);
}

bool PVWxPreferencePage::IsEnabled(int id) const {
  wxWindow* window = const_cast<PVWxPreferencePage*>(this)->FindWindow(id);
  return window && window->IsThisEnabled();
}

void PVWxPreferencePage::Enable(int id, bool enable) {
  if (wxWindow* window = FindWindow(id)) window->Enable(enable);
  if (sheet_.IsColourControl(id)) RepaintColour(id);
}

void PVWxPreferencePage::Show(int id, bool show) {
  if (wxWindow* window = FindWindow(id)) {
    window->Show(show);
    // A group box hides with its buttons.
    if (auto* box = dynamic_cast<wxStaticBox*>(window); box && GetSizer() && box->GetContainingSizer())
      GetSizer()->Show(box->GetContainingSizer(), show, true);
    Layout();
  }
}

// The page's sizers close the gap a hidden control leaves: nothing to move by hand.
void PVWxPreferencePage::Move(int, int, int) {}

void PVWxPreferencePage::Focus(int id) {
  if (wxWindow* window = FindWindow(id)) {
    window->SetFocus();
    if (auto* text = dynamic_cast<wxTextCtrl*>(window)) text->SelectAll();
  }
}

void PVWxPreferencePage::SetItems(int id, const std::vector<std::u16string>& items) {
  auto* combo = dynamic_cast<wxComboBox*>(FindWindow(id));
  if (!combo) return;
  wxArrayString strings;
  for (const std::u16string& item : items) strings.Add(pvToWx(item));
  combo->Set(strings);
}

void PVWxPreferencePage::Select(int id, int index) {
  if (auto* combo = dynamic_cast<wxComboBox*>(FindWindow(id)))
    combo->SetSelection(index < 0 ? wxNOT_FOUND : index);
}

void PVWxPreferencePage::SetRange(int id, int minimum, int maximum) {
  if (auto* spin = dynamic_cast<wxSpinButton*>(FindWindow(id))) spin->SetRange(minimum, maximum);
}

void PVWxPreferencePage::RepaintColour(int id) {
  auto* button = dynamic_cast<wxBitmapButton*>(FindWindow(id));
  if (!button) return;
  button->SetBitmap(Swatch(sheet_.GetColour(id)));
  button->SetBitmapDisabled(Swatch(sheet_.GetColour(786)));
  button->Refresh();
}

PVWxPreferencesDialog::PVWxPreferencesDialog(wxWindow* parent, PVPreferencesSheet& sheet) : sheet_(sheet) {
  Create(parent, wxID_ANY, pvToWx(PVPreferencesSheet::Caption()));
  CreateButtons(wxOK | wxCANCEL | wxHELP);
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(pvToWx(PVPreferencesSheet::CancelText()));
  for (const PVPrefPageInfo& info : sheet_.Pages()) {
    auto* page = new PVWxPreferencePage(GetBookCtrl(), info.layout, sheet_);
    GetBookCtrl()->AddPage(page, pvToWx(info.title));
    pages_.push_back(page);
  }
  for (PVWxPreferencePage* page : pages_) sheet_.InitPage(*page);
  LayoutDialog();
  Place();
  const int start = std::clamp(pvPrefSheetMemory().lastActivePage, 0, GetPageCount() - 1);
  GetBookCtrl()->ChangeSelection(static_cast<size_t>(start));
  sheet_.OnSetActive(*pages_[static_cast<size_t>(start)], start);
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &PVWxPreferencesDialog::OnPageChanging, this);
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &PVWxPreferencesDialog::OnPageChanged, this);
  Bind(wxEVT_BUTTON, &PVWxPreferencesDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &PVWxPreferencesDialog::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_BUTTON, &PVWxPreferencesDialog::OnHelp, this, wxID_HELP);
}

PVWxPreferencesDialog::~PVWxPreferencesDialog() {
  PVPrefSheetMemory& memory = pvPrefSheetMemory();
  const wxPoint corner = GetPosition();
  memory.left = corner.x;
  memory.top = corner.y;
  memory.positionPending = true;
}

PVWxPreferencePage* PVWxPreferencesDialog::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PVWxPreferencesDialog::Place() {
  PVPrefSheetMemory& memory = pvPrefSheetMemory();
  if (!memory.positionPending) return;
  memory.positionPending = false;
  if (memory.firstRun) {
    memory.firstRun = false;
    if (GetParent())
      CentreOnParent();
    else
      CentreOnScreen();
    const wxPoint corner = GetPosition();
    Move(std::max(corner.x, 0), std::max(corner.y, 0));
    return;
  }
  Move(memory.left, memory.top);
}

void PVWxPreferencesDialog::OnPageChanging(wxBookCtrlEvent& event) {
  if (event.GetEventObject() != GetBookCtrl()) return;
  const int old = event.GetOldSelection();
  PVWxPreferencePage* page = GetPage(old);
  const int failing = page ? sheet_.ValidatePage(*page) : 0;
  if (failing == 0) return;
  event.Veto();
  // A change the toolkit made before asking is taken back.
  CallAfter([this, page, old, failing] {
    if (GetBookCtrl()->GetSelection() != old) {
      GetBookCtrl()->ChangeSelection(static_cast<size_t>(old));
      sheet_.OnSetActive(*page, old);
    }
    page->Focus(failing);
  });
}

void PVWxPreferencesDialog::OnPageChanged(wxBookCtrlEvent& event) {
  if (event.GetEventObject() != GetBookCtrl()) return;
  if (PVWxPreferencePage* page = GetPage(event.GetSelection())) sheet_.OnSetActive(*page, event.GetSelection());
}

void PVWxPreferencesDialog::OnOK(wxCommandEvent&) {
  PVWxPreferencePage* current = GetPage(GetBookCtrl()->GetSelection());
  if (current && sheet_.ValidatePage(*current) != 0) return;
  for (PVWxPreferencePage* page : pages_) sheet_.StorePage(*page);
  sheet_.Apply();
  EndModal(wxID_OK);
}

void PVWxPreferencesDialog::OnCancel(wxCommandEvent&) {
  sheet_.Cancel();
  EndModal(wxID_CANCEL);
}

void PVWxPreferencesDialog::OnHelp(wxCommandEvent&) {
  if (PVWxPreferencePage* page = GetPage(GetBookCtrl()->GetSelection()))
    pvShowHelpContext(PVPreferencesSheet::HelpTopic(PVPreferencesSheet::KindOf(*page)));
}

std::vector<std::u16string> PVWxPrefServices::FontFamilies(bool fixedPitchOnly) {
  return pvInstalledFaces(fixedPitchOnly);
}

std::u16string PVWxPrefServices::ShownFace(std::u16string_view name, bool fixedPitch) {
  return pvShownFace(name, fixedPitch);
}

std::optional<PVPrefColour> PVWxPrefServices::ChooseColour(PVPrefColour colour) {
  wxColourData data;
  data.SetColour(wxColour(colour.red, colour.green, colour.blue));
  wxColourDialog dialog(pvDialogOwner(), &data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const wxColour chosen = dialog.GetColourData().GetColour();
  return PVPrefColour{chosen.Red(), chosen.Green(), chosen.Blue()};
}

std::optional<std::u16string> PVWxPrefServices::ChooseFolder(std::u16string_view start) {
  wxDirDialog dialog(pvDialogOwner(), wxDirSelectorPromptStr, pvToWx(start));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

std::optional<std::u16string> PVWxPrefServices::ChooseFile(std::u16string_view start, std::u16string_view title,
                                                           std::u16string_view pattern) {
  const wxString wildcard = pattern.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                            : pvToWx(pattern) + "|" + pvToWx(pattern);
  wxFileDialog dialog(pvDialogOwner(), pvToWx(title), "", pvToWx(start), wildcard, wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

bool PVWxShellDialogs::RunPreferences(PVOptionRegistry& options, bool quentaMode, bool plainTextAllowed) {
  PVWxPrefServices services;
  PVPreferencesSheet sheet(options, services, quentaMode, plainTextAllowed);
  PVWxPreferencesDialog dialog(pvDialogOwner(), sheet);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  return dialog.ShowModal() == wxID_OK;
}
