#pragma once

#include "forms/framework/controls/coolnotify.h"
#include "forms/framework/larkcustomcolors.h"
#include "forms/framework/wx/controls/coolwxcolourpicker.h"

#include <functional>

class CCoolComboPopup;
class wxKeyEvent;

class wxWindow;

// The colour popup (9989) a colour row's push button opens beside its
// cell: the 19 standard colours in 8 columns, the automatic entry and
// "More Colors...". A chosen colour is reported with its notification code.
class LarkWxPropColorPopup : private ICoolNotifyTarget {
public:
  static constexpr PVUInt32 kPopupId = 9989;
  using Chosen = std::function<void(int code, PVInt32 colour)>;

  LarkWxPropColorPopup(wxWindow& owner, Chosen chosen) : m_owner(owner), m_dialog(&owner), m_chosen(std::move(chosen)) {}
  // An open popup closes with its owner.
  ~LarkWxPropColorPopup() { Close(); }
  // Opens at the screen point with the current colour; the view's custom colours, when it has them.
  void Open(wxPoint screenAt, PVInt32 current, LarkCustomColors* custom);
  bool IsOpen() const { return m_pOpen != nullptr; }
  // A press beside the popup closes it without a choice; the popup keeps
  // no mouse capture, so the click that opened it cannot close it.
  void Close();
  // The popup takes no focus: the owner hands it its keys; false when it did not take the key.
  bool ForwardKey(const wxKeyEvent& event);

private:
  std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) override;

  wxWindow& m_owner;
  CCoolComboPopup* m_pOpen = nullptr;
  CoolWxColourDialog m_dialog;
  Chosen m_chosen;
};
