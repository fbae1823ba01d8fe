#include "forms/framework/controls/colourpicker.h"

namespace {
constexpr std::size_t kMaxColours = 256;
}  // namespace

CColourPicker::CColourPicker() {
  m_nCurrent = CCI_NONE;
  m_strDefault = u"Automatic";
  m_extraItems = {u"More Colors..."};
  m_strTitle = u"Choose Color";
  m_bTearOffAllowed = true;
  m_nColumns = 8;
  SetColours({});
}

bool CColourPicker::SetColours(std::span<const COLOURENTRY> table) {
  if (table.empty()) table = CoolStandardColours();
  m_table.assign(table.begin(), table.begin() + std::ptrdiff_t(std::min(table.size(), kMaxColours)));
  m_nCount = int(m_table.size());
  return true;
}

void CColourPicker::SetColour(PVUInt32 colour) {
  if (Window() && (colour != m_crColour || m_nCurrent != 0)) Window()->Invalidate();
  m_crColour = colour;
  m_nCurrent = 0;
  if (CColourPickerPopup* popup = ColourPopup()) popup->SetColour(colour);
}

void CColourPicker::SetCustomColours(CoolCustomColours* custom) {
  m_pCustom = custom;
  if (CColourPickerPopup* popup = ColourPopup()) popup->SetCustomColours(custom);
}

void CColourPicker::OpenPopup() {
  ClosePopup();
  if (!Window()) return;
  std::vector<PVUInt32> colours;
  CoolPopupParams params = PopupParams();
  params.tooltips.clear();
  for (const COLOURENTRY& entry : m_table) {
    colours.push_back(entry.crColour);
    params.tooltips.push_back(entry.name);
  }
  auto popup = std::make_unique<CColourPickerPopup>();
  popup->SetColours(std::move(colours), m_crColour, m_pCustom);
  popup->SetColourDialog(m_pDialog);
  SetPopup(Window()->CreatePopup(std::move(popup), params));
}

void CColourPicker::OnBodyClick() {
  if (m_bLastColourMode) NotifyOwner(CCN_SELECT, PVInt32(m_crLast));
}

std::intptr_t CColourPicker::OnSelect(PVInt32 value) {
  SetColour(PVUInt32(value));
  m_crLast = PVUInt32(value);
  return NotifyOwner(CCN_SELECT, value);
}

std::intptr_t CColourPicker::OnSelectDefault() {
  SetColour(kCoolNoColour);
  m_crLast = kCoolNoColour;
  return NotifyOwner(CCN_SELDEFAULT, -1);
}

std::intptr_t CColourPicker::OnHotChange(PVInt32 value) { return NotifyOwner(CCN_HOTCHANGE, value); }

std::intptr_t CColourPicker::OnCoolNotify(const NMCOOLCOMBO& record) {
  if (record.code == CPN_CUSTOMCOLOURS && record.idFrom == kCoolPopupId) return OnCustomColours(record, record.value);
  return CCoolCombo::OnCoolNotify(record);
}

std::intptr_t CColourPicker::OnCustomColours(const NMCOOLCOMBO& /*record*/, PVInt32 /*value*/) {
  return NotifyOwner(CPN_CUSTOMCOLOURS, 0);
}

CoolColourFace CColourPicker::FaceLook(PVUInt32 buttonFace, bool disabled) const {
  CoolColourFace face;
  const PVUInt32 colour = m_bLastColourMode ? m_crLast : m_nCurrent == CCI_MIXED ? kCoolNoColour : m_crColour;
  face.dimmed = colour == kCoolNoColour;
  face.fill = face.dimmed ? buttonFace : colour;
  face.etched = disabled;
  face.outline = !disabled && (CoolIsCloseToFace(face.fill, buttonFace) || m_nCurrent == CCI_MIXED);
  return face;
}
