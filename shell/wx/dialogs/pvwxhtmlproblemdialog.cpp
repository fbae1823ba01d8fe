#include "shell/wx/dialogs/pvwxhtmlproblemdialog.h"

#include "platform/wx/pvwxtext.h"
#include "shell/views/pvhtmlproblem.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxColour ColourOf(std::uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The toolkit counts characters where the runs count UTF-16 units.
long CharacterPosition(std::u16string_view text, std::size_t units) {
  long position = 0;
  for (std::size_t i = 0; i < units && i < text.size(); ++i)
    if (text[i] < 0xDC00 || text[i] > 0xDFFF) ++position;
  return position;
}

}  // namespace

PVWxHtmlProblemDialog::PVWxHtmlProblemDialog(wxWindow* parent, std::u16string_view faulty,
                                             std::u16string_view corrected)
    : wxDialog(parent, wxID_ANY, "HTML Problem") {
  const PVHtmlProblemIds& ids = pvHtmlProblemIds();
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "There is a problem with the attributes in the following tag:"), 0,
              wxLEFT | wxRIGHT | wxTOP, 10);
  faulty_ = MakeBox(WindowId(ids.faultyBox), faulty);
  column->Add(faulty_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  column->Add(new wxStaticText(this, wxID_ANY, "If you continue, it will be changed to"), 0,
              wxLEFT | wxRIGHT | wxTOP, 10);
  corrected_ = MakeBox(WindowId(ids.correctedBox), corrected);
  column->Add(corrected_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  column->Add(new wxStaticText(this, wxID_ANY, "Do you want the tag to be changed?", wxDefaultPosition,
                               wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
              0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> kButtons[] = {
      {WindowId(ids.yes), "Yes"},
      {WindowId(ids.yesToAll), "Yes to All"},
      {WindowId(ids.editSource), "Edit Source"},
      {wxID_CANCEL, "Cancel"}};
  for (int answer = 0; answer < 4; ++answer) {
    auto* button = new wxButton(this, kButtons[answer].first, kButtons[answer].second);
    buttons->Add(button, 1, wxLEFT | wxRIGHT, 5);
    button->Bind(wxEVT_BUTTON, [this, answer](wxCommandEvent&) { Answer(answer); });
  }
  column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(column);
  SetEscapeId(wxID_CANCEL);
  CentreOnParent();
}

wxTextCtrl* PVWxHtmlProblemDialog::MakeBox(int id, std::u16string_view text) {
  auto* box = new wxTextCtrl(this, id, "", wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(260, 40))),
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxBORDER_SUNKEN);
  // The family "Courier" stands for the system's fixed-pitch font.
  box->SetFont(wxFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE).FaceName("Courier")));
  box->SetBackgroundColour(*wxWHITE);
  box->SetDefaultStyle(wxTextAttr(*wxBLACK, *wxWHITE));
  box->ChangeValue(pvToWx(text));
  for (const PVHighlightRun& run : pvHighlightTagText(text))
    box->SetStyle(CharacterPosition(text, run.start), CharacterPosition(text, run.start + run.length),
                  wxTextAttr(ColourOf(run.colour)));
  return box;
}

void PVWxHtmlProblemDialog::Answer(int answer) {
  answer_ = answer;
  EndModal(answer == kHtmlStop ? wxID_CANCEL : wxID_OK);
}

int PVWxShellDialogs::AskHtmlProblem(std::u16string_view faulty, std::u16string_view corrected) {
  PVWxHtmlProblemDialog dialog(pvDialogOwner(), faulty, corrected);
  if (onShown) dialog.CallAfter([this, &dialog] { onShown(dialog); });
  dialog.ShowModal();
  return dialog.GetAnswer();
}
