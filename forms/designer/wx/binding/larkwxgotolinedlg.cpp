/*
 * Asks for a line number in a modal box whose texts, allowed characters and final check come from
 * the data object. The OK button, Enter and closing the window share one handler, which ends the
 * dialog only when the data accepts the typed text. The caller then reads the line from that same
 * data, which is held by reference and must outlive the dialog.
 */
#include "forms/designer/wx/binding/larkwxgotolinedlg.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CLarkWxGoToLineDlg::CLarkWxGoToLineDlg(wxWindow* parent, CLarkGoToLineDlg& data)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(pvToUtf8(data.Title()))), m_data(data),
      m_pEdit(new wxTextCtrl(this, CLarkGoToLineDlg::kLineEdit, wxString::Format("%d", data.m_nValue),
                             wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER)) {
  m_pEdit->SetMaxLength(CLarkGoToLineDlg::kMaxChars);
  m_pEdit->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
    const int key = event.GetUnicodeKey();
    // Control characters such as backspace (8), and keys without a character, which give 0, pass
    // through; other characters are swallowed unless the data allows them.
    if (key >= 32 && !CLarkGoToLineDlg::IsAllowedChar(char16_t(key))) return;
    event.Skip();
  });
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, CLarkGoToLineDlg::kPromptText, wxString::FromUTF8(pvToUtf8(data.Prompt()))), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(m_pEdit, 1);
  sizer->Add(row, 0, wxEXPAND | wxALL, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);
  // wxEvent is the common base of the button, text and close events, so one lambda serves all
  // three.
  const auto ok = [this](wxEvent&) {
    if (TakeLine()) EndModal(wxID_OK);
  };
  Bind(wxEVT_BUTTON, ok, wxID_OK);
  m_pEdit->Bind(wxEVT_TEXT_ENTER, ok);
  // Closing the window accepts a valid line as OK does.
  Bind(wxEVT_CLOSE_WINDOW, ok);
  m_pEdit->SelectAll();
  m_pEdit->SetFocus();
}

bool CLarkWxGoToLineDlg::TakeLine() {
  std::u16string message;
  if (m_data.Accept(pvFromUtf8(m_pEdit->GetValue().utf8_string()), message)) return true;
  pvUserInterface().ShowMessageBox(message, u"", pvmb::kOk | pvmb::kIconWarning);
  m_pEdit->SetFocus();
  return false;
}

std::optional<int> LarkAskGoToLine(wxWindow* parent, CLarkGoToLineDlg& data) {
  CLarkWxGoToLineDlg dialog(parent, data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return data.m_nValue;
}
