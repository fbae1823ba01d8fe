/*
 * Wraps a notification record in a command event and processes it before returning, so the sender
 * can read the reply straight away.
 */
#include "forms/framework/wx/controls/coolwxnotify.h"

#include <wx/window.h>

wxDEFINE_EVENT(QN_EVT_COOL_NOTIFY, CoolNotifyEvent);

CoolNotifyEvent::CoolNotifyEvent(wxEventType type, const NMCOOLCOMBO& record)
    : wxCommandEvent(type, int(record.idFrom)), m_record(record) {
  SetInt(record.code);
}

std::intptr_t CoolWxSendNotify(wxWindow* window, const NMCOOLCOMBO& record) {
  // A window being destroyed gets no event, and the sender sees the default reply.
  if (!window || window->IsBeingDeleted()) return 0;
  CoolNotifyEvent event(QN_EVT_COOL_NOTIFY, record);
  event.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(event);
  return event.GetReply();
}

std::intptr_t CoolWxWindowTarget::OnCoolNotify(const NMCOOLCOMBO& record) {
  return CoolWxSendNotify(m_pWindow, record);
}
