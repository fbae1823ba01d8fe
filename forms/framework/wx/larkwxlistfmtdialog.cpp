#include "forms/framework/wx/larkwxlistfmtdialog.h"

#include "forms/framework/lists/larklistfmtdlg.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace lark_list_dialog {

using Commands = CLarkListFmtDlg<int>;
constexpr int kCommands[] = {Commands::kCmdNew, Commands::kCmdDelete, Commands::kCmdUp, Commands::kCmdDown};
constexpr PVUInt16 kCommandLabels[] = {63732, 63733, 63734, 63735};

}  // namespace lark_list_dialog

using namespace lark_list_dialog;

// The owner-drawn list: an entry a text line high and 2 pixels more, the
// window colour behind it and a focus rectangle round the selected one.
class LarkWxListFmtDialog::EntryList : public wxVListBox {
public:
  explicit EntryList(LarkWxListFmtDialog& dialog)
      : wxVListBox(&dialog, Commands::kList, wxDefaultPosition, wxSize(260, 160), wxBORDER_SUNKEN), m_dialog(dialog) {}

  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const override {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    m_dialog.DrawEntry(dc, wxRect(rect).Deflate(1), int(index));
  }
  wxCoord OnMeasureItem(size_t) const override { return GetCharHeight() + 2; }
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t index) const override {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    if (IsSelected(index))
      wxRendererNative::Get().DrawFocusRect(const_cast<EntryList*>(this), dc, rect, wxCONTROL_SELECTED);
  }

private:
  LarkWxListFmtDialog& m_dialog;
};

LarkWxListFmtDialog::LarkWxListFmtDialog(wxWindow* parent, PVUInt32 templateId, PVUInt16 titleMessage)
    : CLarkFlexDialog(parent, templateId, Message(titleMessage)) {
  m_secondFont = GetFont().Smaller();
  m_pList = new EntryList(*this);
  m_pList->SetFont(GetFont());
  m_pFields = new wxBoxSizer(wxVERTICAL);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (std::size_t i = 0; i < std::size(kCommands); ++i)
    buttons->Add(new wxButton(this, kCommands[i], Message(kCommandLabels[i])), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK), 0, wxEXPAND | wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND);

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(m_pList, 1, wxEXPAND | wxBOTTOM, 8);
  left->Add(m_pFields, 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(left, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  SetSizer(top);

  for (int id : kCommands) Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnCommand, this, id);
  Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &LarkWxListFmtDialog::OnCancel, this, wxID_CANCEL);
  m_pList->Bind(wxEVT_LISTBOX, &LarkWxListFmtDialog::OnListSelect, this);
  // The list's own double click needs an entry under the mouse: an empty list reports none.
  m_pList->Bind(wxEVT_LEFT_DCLICK, &LarkWxListFmtDialog::OnListDoubleClick, this);
}

wxVListBox& LarkWxListFmtDialog::List() { return *m_pList; }

wxString LarkWxListFmtDialog::Message(PVUInt16 number) { return pvToWx(pvMessageString(number)); }

void LarkWxListFmtDialog::Finish() {
  GetSizer()->SetSizeHints(this);
  ApplySavedSize();
  ShowState();
  CentreOnParent();
}

void LarkWxListFmtDialog::ShowState() {
  m_pList->SetItemCount(std::size_t(EntryCount()));
  const int selection = Selection();
  if (selection >= 0) m_pList->SetSelection(selection);
  else m_pList->SetSelection(wxNOT_FOUND);
  m_pList->RefreshAll();
  for (int id : kCommands)
    if (wxWindow* button = FindWindow(id)) button->Enable(id == Commands::kCmdNew || IsCommandEnabled(id));
  LoadFields();
}

void LarkWxListFmtDialog::ReportFailure() {
  pvUserInterface().ShowMessageBox(FailureText(), pvFromWx(GetTitle()), pvmb::kOk | pvmb::kIconWarning);
}

void LarkWxListFmtDialog::OnCommand(wxCommandEvent& event) {
  if (!RunCommand(event.GetId())) ReportFailure();
  ShowState();
}

void LarkWxListFmtDialog::OnListSelect(wxCommandEvent& event) {
  if (!SelectEntry(event.GetSelection())) ReportFailure();
  ShowState();
}

void LarkWxListFmtDialog::OnListDoubleClick(wxMouseEvent& event) {
  event.Skip();
  if (EntryCount() > 0) return;
  RunCommand(Commands::kCmdNew);
  ShowState();
}

void LarkWxListFmtDialog::OnOK(wxCommandEvent&) {
  if (!AcceptOK()) return ReportFailure();
  if (IsModal()) EndModal(wxID_OK);
  else Hide();
}

void LarkWxListFmtDialog::OnCancel(wxCommandEvent&) {
  CancelEdits();
  if (IsModal()) EndModal(wxID_CANCEL);
  else Hide();
}
