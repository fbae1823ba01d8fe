#include "forms/framework/wx/larkwxedit.h"

#include "platform/ui/pvuserinterface.h"

wxDEFINE_EVENT(LARK_EVT_EDIT_TAB, wxCommandEvent);

CLarkEdit::CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_TAB) {
  SetFormat(format);
  Bind(wxEVT_CHAR, &CLarkEdit::OnChar, this);
}

CLarkEdit::CLarkEdit(wxWindow* parent, wxWindowID id, CLarkCtrl& owner, PVUInt16 format)
    : CLarkEdit(parent, id, format) {
  m_pOwner = &owner;
  // Bound after the character filter, so the object sees every message first.
  m_ownerFilter.emplace(*this, owner);
}

void CLarkEdit::SetFormat(PVUInt16 format) {
  m_filter.SetFormat(format);
  SetMaxLength(unsigned(m_filter.GetLimit()));
}

void CLarkEdit::OnChar(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const wxChar unicode = event.GetUnicodeKey();
  // Keys that are no characters (arrows, Delete, Home ...) and the toolkit's
  // editing shortcuts (Ctrl+C, Ctrl+V ...) keep their own handling.
  const bool shortcut = event.ControlDown() && key != WXK_TAB && key < 32;
  if ((unicode == WXK_NONE && key != WXK_TAB) || shortcut) {
    event.Skip();
    return;
  }
  const PVUInt32 code = key == WXK_TAB ? 9 : PVUInt32(unicode);
  switch (m_filter.OnChar(code, event.ControlDown(), GetParent() != nullptr)) {
    case CLarkEditFilter::Action::Accept:
    case CLarkEditFilter::Action::PassOn: event.Skip(); return;
    case CLarkEditFilter::Action::TabToParent: {
      wxCommandEvent tab(LARK_EVT_EDIT_TAB, GetId());
      tab.SetEventObject(this);
      tab.SetInt(event.ShiftDown() ? 1 : 0);
      GetParent()->GetEventHandler()->ProcessEvent(tab);
      return;
    }
    case CLarkEditFilter::Action::Ignore: return;
    case CLarkEditFilter::Action::Beep: pvUserInterface().Beep(); return;
  }
}
