#include "forms/framework/wx/bars/custtoolbardialog.h"

#include "base/core/pvmessages.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/wx/bars/custtoolbar.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

constexpr PVUInt16 kMsgHelpNotImplemented = 63631;
constexpr PVUInt16 kMsgTitle = 63632;
constexpr PVUInt16 kMsgAvailable = 63633;
constexpr PVUInt16 kMsgCurrent = 63634;
constexpr PVUInt16 kMsgSeparator = 63635;
constexpr PVUInt16 kMsgAdd = 63636;
constexpr PVUInt16 kMsgRemove = 63637;
constexpr PVUInt16 kMsgReset = 63638;
constexpr PVUInt16 kMsgHelp = 63639;
constexpr PVUInt16 kMsgMoveUp = 63640;
constexpr PVUInt16 kMsgMoveDown = 63641;
constexpr PVUInt16 kMsgClose = 63642;

wxString message(PVUInt16 number) { return pvToWx(pvLoadMessage(number)); }

// The entry of a button in the lists: its command's long name or tip, else its number.
wxString entryText(const LarkToolBarButton& button) {
  if (button.IsSeparator()) return message(kMsgSeparator);
  const std::string text = LarkCustomizeText(LarkString(PVUInt32(button.command)));
  return text.empty() ? wxString::Format("%d", button.command) : pvToWx(LarkToUtf16(text));
}

}  // namespace

CCustToolBarDialog::CCustToolBarDialog(CCustToolBar& bar)
    : wxDialog(&bar, wxID_ANY, message(kMsgTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_bar(bar) {
  m_bar.Model().BeginAdjust();
  m_available = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(180, 220));
  m_current = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(180, 220));

  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, message(kMsgAvailable)));
  left->Add(m_available, 1, wxEXPAND | wxTOP, 4);
  auto* middle = new wxBoxSizer(wxVERTICAL);
  const auto button = [this, middle](PVUInt16 text, auto action) {
    auto* b = new wxButton(this, wxID_ANY, message(text));
    b->Bind(wxEVT_BUTTON, action);
    middle->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
  };
  middle->AddSpacer(20);
  button(kMsgAdd, [this](wxCommandEvent&) { AddSelected(); });
  button(kMsgRemove, [this](wxCommandEvent&) { RemoveSelected(); });
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, wxID_ANY, message(kMsgCurrent)));
  right->Add(m_current, 1, wxEXPAND | wxTOP, 4);
  auto* side = new wxBoxSizer(wxVERTICAL);
  const auto sideButton = [this, side](PVUInt16 text, wxWindowID id, auto action) {
    auto* b = new wxButton(this, id, message(text));
    b->Bind(wxEVT_BUTTON, action);
    side->Add(b, 0, wxEXPAND | wxBOTTOM, 4);
  };
  side->AddSpacer(20);
  sideButton(kMsgClose, wxID_CANCEL, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
  sideButton(kMsgReset, wxID_ANY, [this](wxCommandEvent&) { Reset(wxGetKeyState(WXK_CONTROL)); });
  sideButton(kMsgHelp, wxID_ANY, [this](wxCommandEvent&) { ShowHelp(); });
  sideButton(kMsgMoveUp, wxID_ANY, [this](wxCommandEvent&) { MoveSelected(-1); });
  sideButton(kMsgMoveDown, wxID_ANY, [this](wxCommandEvent&) { MoveSelected(1); });
  lists->Add(left, 1, wxEXPAND | wxALL, 8);
  lists->Add(middle, 0, wxALL, 8);
  lists->Add(right, 1, wxEXPAND | wxALL, 8);
  lists->Add(side, 0, wxALL, 8);
  SetSizerAndFit(lists);
  SetEscapeId(wxID_CANCEL);
  m_available->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { AddSelected(); });
  m_current->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RemoveSelected(); });
  Fill(0);
  CentreOnParent();
}

CCustToolBarDialog::~CCustToolBarDialog() { m_bar.Model().EndAdjust(); }

void CCustToolBarDialog::Fill(int selectCurrent) {
  const int available = std::max(m_available->GetSelection(), 0);
  m_available->Clear();
  for (const LarkToolBarButton& b : m_bar.Model().AvailableButtons()) m_available->Append(entryText(b));
  m_current->Clear();
  for (const LarkToolBarButton& b : m_bar.Model().Buttons()) m_current->Append(entryText(b));
  if (!m_available->IsEmpty()) m_available->SetSelection(std::min(available, int(m_available->GetCount()) - 1));
  if (!m_current->IsEmpty() && selectCurrent >= 0)
    m_current->SetSelection(std::min(selectCurrent, int(m_current->GetCount()) - 1));
}

void CCustToolBarDialog::Changed(int selectCurrent) {
  m_bar.ApplyState(m_bar.Model().Buttons());
  Fill(selectCurrent);
}

void CCustToolBarDialog::AddSelected() {
  const int from = m_available->GetSelection();
  const std::vector<LarkToolBarButton> available = m_bar.Model().AvailableButtons();
  if (from < 0 || std::size_t(from) >= available.size()) return;
  const int selected = m_current->GetSelection();
  const std::size_t before = selected < 0 ? m_bar.Model().Buttons().size() : std::size_t(selected);
  m_bar.Model().Insert(before, available[std::size_t(from)]);
  Changed(int(before) + 1);
}

void CCustToolBarDialog::RemoveSelected() {
  const int selected = m_current->GetSelection();
  if (selected < 0) return;
  m_bar.Model().Remove(std::size_t(selected));
  Changed(selected);
}

void CCustToolBarDialog::MoveSelected(int delta) {
  const int selected = m_current->GetSelection();
  if (selected < 0 || !m_bar.Model().Move(std::size_t(selected), delta)) return;
  Changed(selected + delta);
}

void CCustToolBarDialog::Reset(bool control) {
  m_bar.Model().Reset(control);
  Changed(0);
}

void CCustToolBarDialog::ShowHelp() {
  pvUserInterface().ShowMessageBox(pvLoadMessage(kMsgHelpNotImplemented), pvLoadMessage(kMsgTitle), pvmb::kOk);
}
