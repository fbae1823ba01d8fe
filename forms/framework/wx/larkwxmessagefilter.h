#pragma once

#include "base/core/pvtypes.h"

#include <wx/weakref.h>
#include <wx/window.h>

class CLarkCtrl;

// Hands a control window's mouse, key and focus events to its form
// object's message filter before the control sees them; a message the
// object consumes never reaches the control. Bind it after the control's
// own handlers: the toolkit calls the handlers bound last first.
class LarkWxMessageFilter {
public:
  // designBypass: while the object's view is designed, the control handles
  // its events itself and the object sees none.
  LarkWxMessageFilter(wxWindow& window, CLarkCtrl& owner, bool designBypass = false);
  // The window no longer calls the filter, when it is still there.
  ~LarkWxMessageFilter();
  LarkWxMessageFilter(const LarkWxMessageFilter&) = delete;
  LarkWxMessageFilter& operator=(const LarkWxMessageFilter&) = delete;

  // The message number the filter is given for an event type of the toolkit.
  static PVUInt32 MessageOf(wxEventType type);

private:
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnFocus(wxFocusEvent& event);
  bool Bypassed() const;
  void Connect(wxWindow& window, bool bind);

  wxWeakRef<wxWindow> m_window;
  CLarkCtrl& m_owner;
  bool m_bDesignBypass;
};
