#include "shell/wx/dialogs/pvwxheaderfooterdialog.h"

#include "platform/wx/pvwxtext.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr const char* kPartLabels[] = {"Left header", "Middle header", "Right header",
                                       "Left footer", "Middle footer", "Right footer"};
}  // namespace

PVWxHeaderFooterDialog::PVWxHeaderFooterDialog(wxWindow* parent, const PVHeaderFooterTexts& texts)
    : wxDialog(parent, wxID_ANY, "Page Header and Footer") {
  auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
  grid->AddGrowableCol(1);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, kPartLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
    parts_[i] = new wxTextCtrl(this, kFirstPartId + int(i), pvToWx(texts.parts[i]), wxDefaultPosition,
                               wxSize(320, -1));
    parts_[i]->Bind(wxEVT_SET_FOCUS, [this, i](wxFocusEvent& event) {
      event.Skip();
      lastPart_ = parts_[i];
    });
    grid->Add(parts_[i], 1, wxEXPAND);
  }
  wxArrayString families = wxFontEnumerator::GetFacenames();
  families.Sort();
  grid->Add(new wxStaticText(this, wxID_ANY, "Printer font"), 0, wxALIGN_CENTER_VERTICAL);
  fontName_ = new wxComboBox(this, kFontNameId, pvToWx(texts.fontName), wxDefaultPosition, wxDefaultSize, families);
  grid->Add(fontName_, 1, wxEXPAND);
  wxArrayString sizes;
  for (int size : pvPrinterFontSizes(wxAtoi(pvToWx(texts.fontSize)))) sizes.Add(wxString::Format("%d", size));
  grid->Add(new wxStaticText(this, wxID_ANY, "Size"), 0, wxALIGN_CENTER_VERTICAL);
  fontSize_ = new wxComboBox(this, kFontSizeId, pvToWx(texts.fontSize), wxDefaultPosition, wxDefaultSize, sizes);
  grid->Add(fontSize_, 0);

  auto* codes = new wxBoxSizer(wxHORIZONTAL);
  for (const PVFieldCode& field : kFieldCodes) {
    wxString label = pvToWx(field.code);
    label.Replace("&", "&&");
    auto* button = new wxButton(this, field.button, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    button->SetToolTip(pvToWx(field.toolTip));
    // The button must not take the focus from the part being edited.
    button->SetCanFocus(false);
    button->Bind(wxEVT_BUTTON, [this, id = field.button](wxCommandEvent&) { InsertField(id); });
    codes->Add(button, 0, wxRIGHT, 4);
  }
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL | wxEXPAND, 10);
  top->Add(codes, 0, wxLEFT | wxRIGHT, 10);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
  SetSizerAndFit(top);
  parts_[1]->SetFocus();
  parts_[1]->SetInsertionPoint(0);
  lastPart_ = parts_[1];
}

PVHeaderFooterTexts PVWxHeaderFooterDialog::GetTexts() const {
  PVHeaderFooterTexts texts;
  for (std::size_t i = 0; i < parts_.size(); ++i) texts.parts[i] = pvFromWx(parts_[i]->GetValue());
  texts.fontName = pvFromWx(fontName_->GetValue());
  texts.fontSize = pvFromWx(fontSize_->GetValue());
  return texts;
}

void PVWxHeaderFooterDialog::InsertField(int button) {
  wxWindow* focus = FindFocus();
  wxTextCtrl* part = nullptr;
  for (wxTextCtrl* candidate : parts_)
    if (candidate == focus) part = candidate;
  // A button press that took the focus leaves it where the author last typed.
  if (!part && focus && focus->GetParent() == this && dynamic_cast<wxButton*>(focus)) part = lastPart_;
  if (!part) return;
  const auto code = std::find_if(kFieldCodes.begin(), kFieldCodes.end(),
                                 [button](const PVFieldCode& field) { return field.button == button; });
  if (code == kFieldCodes.end()) return;
  long start = 0, end = 0;
  part->GetSelection(&start, &end);
  const PVFieldInsert out = pvInsertFieldCode(pvFromWx(part->GetValue()), int(start), int(end), code->code);
  part->ChangeValue(pvToWx(out.text));
  part->SetSelection(out.caret, out.caret);
  part->ShowPosition(out.caret);
}

void pvEditPrintHeaderFooter(wxWindow* parent) {
  PVWxHeaderFooterDialog dialog(parent, pvCurrentHeaderFooter());
  if (dialog.ShowModal() != wxID_OK) return;
  pvApplyHeaderFooter(dialog.GetTexts());
}
