#pragma once

#include "forms/framework/util/larkeditfilter.h"
#include "forms/framework/wx/larkwxmessagefilter.h"

#include <wx/textctrl.h>

#include <optional>

// Sent to the edit's parent for a Tab (the filtered edit's message
// 0x8101): GetInt() is 1 with Shift, else 0; the parent moves the focus.
// A parent that does not handle it leaves the edit to move it itself.
wxDECLARE_EVENT(LARK_EVT_EDIT_TAB, wxCommandEvent);

// The forms toolkit's filtered edit: it takes only its kind's characters,
// up to its limit, beeps at the others and hands Tab to its parent. The
// edit box of a form object lets the object's message filter see every
// message first.
class CLarkEdit : public wxTextCtrl {
public:
  CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format);
  // With the toolkit's style flags, place and size; Tab and Shift+Tab then
  // move the focus among the parent's controls unless the parent takes the Tab event.
  CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format, long style, const wxPoint& at, const wxSize& size);
  // The edit box of a form object: the object's message filter sees every message first.
  CLarkEdit(wxWindow* parent, wxWindowID id, CLarkCtrl& owner, PVUInt16 format);
  // The kind and limit of the format word; a limit of 0 lifts the limit.
  void SetFormat(PVUInt16 format);
  const CLarkEditFilter& GetFilter() const { return m_filter; }
  // Typed letters become upper case (ES_UPPERCASE 0x8) or lower case (ES_LOWERCASE 0x10); 0 keeps them.
  void SetCharacterCase(PVUInt32 caseStyle) { m_nCase = caseStyle; }
  // Null for the edits of dialogs.
  CLarkCtrl* GetOwner() const { return m_pOwner; }

private:
  void OnChar(wxKeyEvent& event);
  // The next (previous) control of the parent that takes the focus, in the parent's order.
  void FocusSibling(bool backward);

  CLarkEditFilter m_filter;
  PVUInt32 m_nCase = 0;
  CLarkCtrl* m_pOwner = nullptr;
  std::optional<LarkWxMessageFilter> m_ownerFilter;
};
