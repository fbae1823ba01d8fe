#include "shell/wx/dialogs/pvwxbrowserlistdialog.h"

#include "base/core/pvmessages.h"
#include "platform/wx/pvwxtext.h"
#include "shell/wx/frame/pvwxui.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>
#include <wx/weakref.h>

namespace {

using L = PVBrowserListDialog;

wxString message(PVUInt16 number) { return pvToWx(pvLoadMessage(number)); }

}  // namespace

PVWxBrowserListDialog::PVWxBrowserListDialog(wxWindow* owner, PVBrowserListDialog::Sender send)
    : wxDialog(owner, wxID_ANY, message(L::kMsgTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      list_(std::move(send)) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  box_ = new wxListBox(this, L::kList, wxDefaultPosition, FromDIP(wxSize(300, 160)), 0, nullptr, wxLB_SINGLE);
  column->Add(box_, 1, wxEXPAND | wxALL, FromDIP(8));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, wxString> buttons[] = {
      {L::kPreview, message(L::kMsgPreview)}, {L::kAdd, message(L::kMsgAdd)}, {L::kRemove, message(L::kMsgRemove)},
      // The standard close button: the text numbered for it names another thing here.
      {L::kClose, wxGetStockLabel(wxID_CLOSE)}, {L::kHelp, message(L::kMsgHelp)}};
  for (const auto& [id, label] : buttons) row->Add(new wxButton(this, id, label), 0, wxRIGHT, FromDIP(4));
  column->Add(row, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
  SetSizerAndFit(column);
  SetEscapeId(L::kClose);
  box_->Bind(wxEVT_LISTBOX, &PVWxBrowserListDialog::OnSelect, this);
  box_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { list_.Press(L::kPreview); });
  Bind(wxEVT_BUTTON, &PVWxBrowserListDialog::OnButton, this);
  list_.Refill();
  FillBox();
}

void PVWxBrowserListDialog::ShowList() {
  if (list_.Refill()) FillBox();
  Show();
  Raise();
  // The toolkit may select a row as the list takes the focus.
  list_.Select(box_->GetSelection() == wxNOT_FOUND ? -1 : box_->GetSelection());
  UpdateButtons();
}

void PVWxBrowserListDialog::FillBox() {
  box_->Clear();
  for (const std::u16string& label : list_.GetLabels()) box_->Append(pvToWx(label));
  UpdateButtons();
}

void PVWxBrowserListDialog::UpdateButtons() {
  for (int id : {L::kPreview, L::kRemove})
    if (wxWindow* button = FindWindow(id)) button->Enable(list_.IsEnabled(id));
}

void PVWxBrowserListDialog::OnSelect(wxCommandEvent&) {
  list_.Select(box_->GetSelection() == wxNOT_FOUND ? -1 : box_->GetSelection());
  UpdateButtons();
}

void PVWxBrowserListDialog::OnButton(wxCommandEvent& event) {
  const std::size_t shown = list_.GetLabels().size();
  const bool closes = list_.Press(event.GetId());
  if (event.GetId() == L::kAdd || event.GetId() == L::kRemove || list_.GetLabels().size() != shown) FillBox();
  if (closes) Hide();
}

void pvInstallWxBrowserList() {
  pvSetBrowserListShower([] {
    static wxWindowRef window;
    auto* dialog = static_cast<PVWxBrowserListDialog*>(window.get());
    if (!dialog) {
      dialog = new PVWxBrowserListDialog(pvDialogOwner());
      window = dialog;
    }
    dialog->ShowList();
  });
}
