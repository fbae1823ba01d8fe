/*
 * Opens the colour picker popup for a property row and passes the choice on to the callback. The
 * popup reports back through OnCoolNotify, which also keeps m_pOpen in step with the popup's life;
 * Close and ForwardKey reach the window through that pointer.
 */
#include "forms/designer/wx/properties/larkwxcolorpopup.h"

#include "forms/framework/controls/colourpickerpopup.h"
#include "forms/framework/props/larkcolortable.h"
#include "forms/framework/wx/controls/coolwxpopup.h"
#include "resources/pvresources.h"

#include <wx/event.h>

namespace {

constexpr PVUInt16 kAutomaticText = 26631, kMoreColorsText = 26691;

std::u16string popupText(PVUInt16 id) { return std::u16string(pvResourceString(id).value_or(u"")); }

}  // namespace

void LarkWxPropColorPopup::Open(wxPoint screenAt, PVInt32 current, LarkCustomColors* custom) {
  const std::vector<PVUInt32> colours(kLarkStandardColors.begin(), kLarkStandardColors.end());
  CoolPopupParams params;
  params.x = screenAt.x;
  params.y = screenAt.y;
  params.ownerTop = screenAt.y;
  params.owner = this;
  params.popupId = kPopupId;
  params.count = int(colours.size());
  // With 19 colours this gives rows of 8, 8 and 3.
  params.columns = 8;
  params.tearOffAllowed = false;
  params.defaultText = popupText(kAutomaticText);
  params.extraItems = {popupText(kMoreColorsText)};
  params.placeAbove = false;
  auto popup = std::make_unique<CColourPickerPopup>();
  popup->SetColours(colours, PVUInt32(current), custom);
  popup->SetColourDialog(&m_dialog);
  // Only one popup is tracked, so an earlier one goes before the next opens.
  Close();
  CoolWxPopup::Open(&m_owner, std::move(popup), params, nullptr, &CoolWxColourPicker::DrawSwatch);
}

void LarkWxPropColorPopup::Close() {
  if (CoolWxPopup* window = m_pOpen ? CoolWxPopup::Of(*m_pOpen) : nullptr) window->Destroy();
  m_pOpen = nullptr;
}

bool LarkWxPropColorPopup::ForwardKey(const wxKeyEvent& event) {
  CoolWxPopup* window = m_pOpen ? CoolWxPopup::Of(*m_pOpen) : nullptr;
  if (!window || !window->Canvas()) return false;
  // The event is copied because the original is const, and is sent on as a key down whatever type
  // it came in as.
  wxKeyEvent forwarded(event);
  forwarded.SetEventType(wxEVT_KEY_DOWN);
  forwarded.SetEventObject(window->Canvas());
  return window->Canvas()->GetEventHandler()->ProcessEvent(forwarded);
}

std::intptr_t LarkWxPropColorPopup::OnCoolNotify(const NMCOOLCOMBO& record) {
  if (record.code == CCN_POPUPOPEN) m_pOpen = static_cast<CCoolComboPopup*>(const_cast<void*>(record.pSender));
  // The sender is compared so that a late close notice from an older popup does not clear a newer
  // one.
  if (record.code == CCN_POPUPCLOSE && record.pSender == m_pOpen) m_pOpen = nullptr;
  if (record.idFrom != kPopupId || (record.code != CCN_SELECT && record.code != CCN_SELDEFAULT)) return 0;
  const auto* sender = static_cast<const CColourPickerPopup*>(record.pSender);
  m_chosen(record.code, PVInt32(sender->GetColour()));
  return 0;
}
