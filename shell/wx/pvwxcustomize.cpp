/*
 * Offers a two-page dialog, one page to show or hide toolbars and one to list the button counts of
 * the predefined bars. A tick takes effect at once through OnBarChecked, so the dialog has only an
 * OK button and nothing to apply. The bars are borrowed and must outlive the dialog.
 */
#include "shell/wx/pvwxcustomize.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "shell/pvcmdbarmodel.h"
#include "shell/pvtoolbars.h"

#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

namespace {

constexpr int kSheetTitle = 7046;
constexpr int kToolbarsPage = 7047;
constexpr int kCommandsPage = 7048;
constexpr int kButtonCount = 7049;

wxString text(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

}  // namespace

PVWxCustomizeSheet::PVWxCustomizeSheet(wxWindow* parent, std::vector<PVCmdBar*> bars)
    : wxDialog(parent, wxID_ANY, text(kSheetTitle), wxDefaultPosition, wxSize(420, 360)), bars_(std::move(bars)) {
  auto* pages = new wxNotebook(this, wxID_ANY);
  barList_ = new wxCheckListBox(pages, wxID_ANY);
  // Rows are added in the order of bars_, so a row number is also an index into it; OnBarChecked
  // relies on this.
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    barList_->Append(pvToWx(bars_[i]->GetName()));
    barList_->Check(static_cast<unsigned>(i), bars_[i]->IsVisible());
  }
  barList_->Bind(wxEVT_CHECKLISTBOX, &PVWxCustomizeSheet::OnBarChecked, this);
  pages->AddPage(barList_, text(kToolbarsPage));

  auto* commands = new wxListBox(pages, wxID_ANY);
  for (int nameMessage : pvtoolbars::CustomizeResetOrder())
    if (const pvtoolbars::Definition* definition = pvtoolbars::FindDefinition(nameMessage)) {
      std::u16string line;
      pvFormatMessageString(line, kButtonCount, pvLoadMessage(static_cast<PVUInt16>(nameMessage)),
                            static_cast<int>(definition->buttons.size()));
      commands->Append(pvToWx(line));
    }
  pages->AddPage(commands, text(kCommandsPage));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(pages, 1, wxEXPAND | wxALL, 6);
  sizer->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 6);
  SetSizer(sizer);
}

void PVWxCustomizeSheet::OnBarChecked(wxCommandEvent& event) {
  const auto index = static_cast<std::size_t>(event.GetInt());
  // A negative row number becomes a huge unsigned value in the cast and fails this test.
  if (index < bars_.size()) bars_[index]->SetVisible(barList_->IsChecked(static_cast<unsigned>(index)));
}
