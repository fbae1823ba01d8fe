#pragma once

#include "forms/framework/controls/coolnotify.h"

#include <wx/event.h>

class wxWindow;

// A notification of the combo-like controls as a toolkit event: it carries
// the record up from the sender to its owner, which handles it by code and
// may set a reply.
class CoolNotifyEvent : public wxCommandEvent {
public:
  CoolNotifyEvent(wxEventType type, const NMCOOLCOMBO& record);
  wxEvent* Clone() const override { return new CoolNotifyEvent(*this); }

  const NMCOOLCOMBO& Record() const { return m_record; }
  std::intptr_t GetReply() const { return m_reply; }
  void SetReply(std::intptr_t reply) { m_reply = reply; }

private:
  NMCOOLCOMBO m_record;
  std::intptr_t m_reply = 0;
};

wxDECLARE_EVENT(QN_EVT_COOL_NOTIFY, CoolNotifyEvent);

// An owner window as a receiver of the protocol: the record goes to it as an event.
class CoolWxWindowTarget : public ICoolNotifyTarget {
public:
  explicit CoolWxWindowTarget(wxWindow* window) : m_pWindow(window) {}
  std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) override;

private:
  wxWindow* m_pWindow;
};

// Sends the record to the window (and up its parents); the reply, 0 when nobody answered.
std::intptr_t CoolWxSendNotify(wxWindow* window, const NMCOOLCOMBO& record);
