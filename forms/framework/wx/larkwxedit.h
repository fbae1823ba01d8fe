#pragma once

#include "forms/framework/util/larkeditfilter.h"

#include <wx/textctrl.h>

// Sent to the edit's parent for a Tab (the filtered edit's message
// 0x8101): GetInt() is 1 with Shift, else 0; the parent moves the focus.
wxDECLARE_EVENT(LARK_EVT_EDIT_TAB, wxCommandEvent);

// The forms toolkit's filtered edit: it takes only its kind's characters,
// up to its limit, beeps at the others and hands Tab to its parent.
class CLarkEdit : public wxTextCtrl {
public:
  CLarkEdit(wxWindow* parent, wxWindowID id, PVUInt16 format);
  // The kind and limit of the format word; a limit of 0 lifts the limit.
  void SetFormat(PVUInt16 format);
  const CLarkEditFilter& GetFilter() const { return m_filter; }

private:
  void OnChar(wxKeyEvent& event);

  CLarkEditFilter m_filter;
};
