#include "forms/framework/controls/colourpickerpopup.h"

#include <algorithm>

CColourPickerPopup::CColourPickerPopup() { Init(); }

void CColourPickerPopup::Init() {
  CCoolComboPopup::Init();
  m_crCurrent = kCoolNoColour;
  m_bDialogShowing = false;
  m_strFailure = u"Unable to display colour chooser dialog";
  m_nColumns = 8;
}

void CColourPickerPopup::SetColours(std::vector<PVUInt32> colours, PVUInt32 current, CoolCustomColours* custom) {
  m_colours = std::move(colours);
  m_crCurrent = current;
  m_pCustom = custom;
}

bool CColourPickerPopup::Create(const CoolPopupParams& params, ICoolPopupWindow& window,
                                const CoolPopupMetrics& metrics) {
  CoolPopupParams own = params;
  own.count = int(m_colours.size());
  own.selection = FindColourIn(m_crCurrent, !params.extraItems.empty());
  own.commandValues.reset();
  own.imageCount = 0;
  return CCoolComboPopup::Create(own, window, metrics);
}

int CColourPickerPopup::FindColourIn(PVUInt32 colour, bool hasExtras) const {
  if (colour == kCoolNoColour) return CCI_DEFAULT;
  const auto found = std::find(m_colours.begin(), m_colours.end(), colour);
  if (found != m_colours.end()) return int(found - m_colours.begin());
  return hasExtras ? CCI_EXTRA : CCI_NONE;
}

int CColourPickerPopup::FindColour(PVUInt32 colour) const { return FindColourIn(colour, GetExtraCount() > 0); }

void CColourPickerPopup::SetColour(PVUInt32 colour) {
  m_crCurrent = colour;
  if (!Window()) return;
  const int cell = FindColour(colour);
  if (cell != GetSelection()) SetSelection(cell);
}

LarkSize CColourPickerPopup::MeasureCell() const { return {16, 16}; }

void CColourPickerPopup::SelectCell(int cell) {
  if (cell < 0 || cell >= int(m_colours.size())) return;
  m_crCurrent = m_colours[std::size_t(cell)];
  NotifyOwner(CCN_SELECT, PVInt32(m_crCurrent));
}

void CColourPickerPopup::SelectDefault() {
  m_crCurrent = kCoolNoColour;
  NotifyOwner(CCN_SELDEFAULT, 0);
}

void CColourPickerPopup::NotifyHot(int /*cell*/) { NotifyOwner(CCN_HOTCHANGE, PVInt32(m_crCurrent)); }

void CColourPickerPopup::SelectExtra(int /*extra*/) {
  if (!m_pCustom) {
    if (const std::intptr_t reply = NotifyOwner(CPN_CUSTOMCOLOURS, PVInt32(m_crCurrent)))
      m_pCustom = reinterpret_cast<CoolCustomColours*>(reply);
  }
  if (!m_pDialog) return;
  m_bDialogShowing = true;
  const PVUInt32 initial = m_crCurrent == kCoolNoColour ? kDialogStartColour : m_crCurrent;
  const ICoolColourDialog::Result result = m_pDialog->Run(initial, m_pCustom);
  m_bDialogShowing = false;
  if (result.colour) {
    m_crCurrent = *result.colour;
    NotifyOwner(CCN_SELECT, PVInt32(m_crCurrent));
  } else if (result.failed) {
    m_pDialog->ShowFailure(m_strFailure);
  }
}

void CColourPickerPopup::OnKillFocus() {
  if (!m_bDialogShowing) CCoolComboPopup::OnKillFocus();
}
