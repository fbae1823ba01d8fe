/*
 * Passes each typed character through a CLarkEditFilter and acts on its answer: let the toolkit
 * enter it, enter it in another case, hand Tab on, ignore it or beep. The constructors ask for
 * wxTE_PROCESS_TAB, without which Tab would not arrive as a character. An event that is skipped
 * goes on to the text control; one that is not skipped ends here.
 */
#include "forms/framework/wx/larkwxedit.h"

#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <vector>

wxDEFINE_EVENT(LARK_EVT_EDIT_TAB, wxCommandEvent);

CLarkEdit::CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_TAB) {
  SetFormat(format);
  Bind(wxEVT_CHAR, &CLarkEdit::OnChar, this);
}

CLarkEdit::CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format, long style, const wxPoint& at, const wxSize& size)
    : wxTextCtrl(parent, id, wxEmptyString, at, size, style | wxTE_PROCESS_TAB) {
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
  // The toolkit limits one-line entries only.
  if (!IsMultiLine()) SetMaxLength(unsigned(m_filter.GetLimit()));
}

void CLarkEdit::FocusSibling(bool backward) {
  const wxWindowList& siblings = GetParent()->GetChildren();
  const std::vector<wxWindow*> order(siblings.begin(), siblings.end());
  const auto self = std::find(order.begin(), order.end(), this);
  if (self == order.end()) return;
  const std::ptrdiff_t count = std::ptrdiff_t(order.size());
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    // Adding the count before the remainder keeps a backward step from going negative: from place
    // 1 of 4 it visits 0, 3 and 2. If no sibling can take the focus, it stays here.
    const std::ptrdiff_t at = ((self - order.begin()) + (backward ? count - step : step)) % count;
    wxWindow* next = order[std::size_t(at)];
    if (next->IsShown() && next->IsEnabled() && next->CanAcceptFocus()) return next->SetFocus();
  }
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
    case CLarkEditFilter::Action::Accept: {
      // Upper case wins if both bits are set.
      const wxChar cased = m_nCase & 0x8 ? wxChar(wxToupper(unicode)) : m_nCase & 0x10 ? wxChar(wxTolower(unicode)) : unicode;
      if (cased == unicode) return event.Skip();
      // The changed letter is written in place of the typed one, so the event must not be skipped
      // as well.
      WriteText(wxString(cased));
      return;
    }
    case CLarkEditFilter::Action::PassOn: event.Skip(); return;
    case CLarkEditFilter::Action::TabToParent: {
      wxCommandEvent tab(LARK_EVT_EDIT_TAB, GetId());
      tab.SetEventObject(this);
      tab.SetInt(event.ShiftDown() ? 1 : 0);
      // A handler that skips the event counts as not having handled it.
      if (!GetParent()->GetEventHandler()->ProcessEvent(tab)) FocusSibling(event.ShiftDown());
      return;
    }
    case CLarkEditFilter::Action::Ignore: return;
    case CLarkEditFilter::Action::Beep: pvUserInterface().Beep(); return;
  }
}
