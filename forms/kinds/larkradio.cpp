#include "forms/kinds/larkradio.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <algorithm>

const LarkFormClass CRadioOb::kClass = {"CRadioOb", 0, &CBmpBtnOb::kClass, &CRadioOb::CreateObject};

CLarkVBPSOb* CRadioOb::CreateObject() { return new CRadioOb; }

// Radio groups are owner-drawn: the draw mode is not offered.
CRadioOb::CRadioOb() { m_nOffersDrawModeChoice = 0; }

void CRadioOb::Serialize(CSLArchiveWriter& archive) {
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  CBmpBtnOb::Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nAlignTextLeft));
  m_items.Serialize(archive);
}

void CRadioOb::Serialize(CSLArchiveReader& archive) {
  m_items.m_items.clear();
  // Records from before the group's tag begin with the object's record, whose
  // own tag carries a later version than the group's: that one is not ours.
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  if (tag.ReadTag() && tag.GetVersion() > kVersion) tag.UnreadTag();
  else if (tag.GetVersion() >= 0) {
    CBmpBtnOb::Serialize(archive);
    m_nAlignTextLeft = PVInt32(archive.ReadUInt32());
    m_items.Serialize(archive);
    return;
  }
  // The layout of files from before tags: no state bitmaps, the draw mode only behind the marker.
  CLarkCtrl::Serialize(archive);
  m_nAlignTextLeft = PVInt32(archive.ReadUInt32());
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_font.Serialize(archive);
  m_items.Serialize(archive);
  if (CLarkArchiveMarker(archive).ReadMatch()) m_nDrawMode = PVInt32(archive.ReadUInt32());
}

void CRadioOb::CopyFrom(const CLarkBaseOb& base) {
  CBmpBtnOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CRadioOb*>(&base);
  if (!other) return;
  m_nAlignTextLeft = other->m_nAlignTextLeft;
  m_items = other->m_items;
}

std::unique_ptr<CPropOb> CRadioOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CBmpBtnOb::CreatePropItem(id, fill)) return item;
  if (id == kPropAlignTextLeft) return LarkOnOffItem(id, &m_nAlignTextLeft, kTextLeft);
  if (id != kPropItems) return nullptr;
  auto item = std::make_unique<CPropChoice>(&m_items, id);
  item->m_nTitleId = kChoicesText;
  return item;
}

void CRadioOb::BuildPropList(CPropList& list, bool fill) {
  CBmpBtnOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropAlignTextLeft, kPropItems}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CRadioOb::ApplyDefaults() {
  SetRect({0, 0, 100, 40});
  CBmpBtnOb::ApplyDefaults();
  if (!m_items.m_items.empty()) return;
  std::string name;
  GetTypeName(name, kTypeNameId);
  m_items.m_items.push_back({name, 0});
}

std::vector<LarkRect> CRadioOb::LayOut(const LarkRect& rect, std::size_t count) {
  const PVInt32 height = rect.Height() / PVInt32(std::max<std::size_t>(count, 1));
  std::vector<LarkRect> rects;
  for (std::size_t i = 0; i < count; ++i) {
    const PVInt32 top = rect.top + PVInt32(i) * height;
    rects.push_back({rect.left, top, rect.right, top + height});
  }
  return rects;
}

void CRadioOb::SetRect(const LarkRect& rect) {
  m_itemRects = LayOut(rect, m_items.m_items.size());
  if (m_pView && !m_pView->IsDesignMode())
    for (std::size_t i = 0; i < ButtonCount() && i < m_itemRects.size(); ++i) {
      const LarkRect& item = m_itemRects[i];
      ButtonWindow(i)->Move(m_pView->IsScaled() ? m_pView->LogicalToDevice(item) : item, true);
    }
  QFDataBoundOb::SetRect(rect);
}

PVUInt32 CRadioOb::GetWindowStyle() const {
  return (CBmpBtnOb::GetWindowStyle() | kRadioStyle | PVUInt32(m_nAlignTextLeft)) & ~kLarkWsGroup;
}

void CRadioOb::RefreshAppearance() {
  for (auto& button : m_moreButtons) button->SetFont(m_font.m_logFont);
  CBmpBtnOb::RefreshAppearance();
}

ILarkChildWindow* CRadioOb::ButtonWindow(std::size_t index) const {
  if (index == 0) return GetChildWindow();
  return index <= m_moreButtons.size() ? m_moreButtons[index - 1].get() : nullptr;
}

std::size_t CRadioOb::CollectControlIDs(std::vector<PVUInt16>& ids) const {
  for (std::size_t i = 0; i < ButtonCount(); ++i) ids.push_back(PVUInt16(ButtonWindow(i)->GetControlId()));
  return ids.size();
}

std::size_t CRadioOb::AppendAccelerator(std::vector<PVUInt16>& words) const {
  for (const CChoiceItem& item : m_items.m_items) LarkAppendMnemonic(item.m_strText, words);
  return words.size();
}

void CRadioOb::DestroyMoreButtons() {
  for (auto& button : m_moreButtons) {
    if (m_pView) {
      m_pView->ReleasedWindows().push_back(button->GetControlId());
      m_pView->ForgetWindow(button.get());
    }
  }
  m_moreButtons.clear();
}

void CRadioOb::MakeButtons() {
  DestroyMoreButtons();
  if (GetChildWindow()) {
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    m_pView->ForgetWindow(gone);
  }
  SelectControlFont();
  SetRect(GetDrawRect(nullptr));
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  ILarkChildWindowFactory* factory = LarkGetChildWindowFactory();
  for (std::size_t i = 0; i < m_items.m_items.size(); ++i) {
    const PVInt32 id = m_pView->AllocControlId(*this);
    PVUInt32 style = GetWindowStyle() | (i == 0 ? PVUInt32(m_nGroup) : 0);
    style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
    const LarkChildWindowSpec spec = ButtonSpec(LarkChildKind::RadioButton, style, m_itemRects[i], id, m_items.m_items[i].m_strText);
    if (i == 0) {
      m_nFirstControlId = id;
      // The group's own window takes the place of the object in the view; the others are the group's.
      if (!MakeChildWindow(spec)) return;
    } else if (std::unique_ptr<ILarkChildWindow> made = factory ? factory->Create(*this, spec) : nullptr) {
      m_moreButtons.push_back(std::move(made));
    }
  }
  if (GetChildWindow()) SetValue(m_nValue);
}

void CRadioOb::ReleaseBindings(bool release) {
  if (!release && m_pView) MakeButtons();
  if (release) DestroyMoreButtons();
  CBmpBtnOb::ReleaseBindings(release);
}

void CRadioOb::Update(bool recalc, int hint) {
  CBmpBtnOb::Update(recalc, hint);
  if (!m_pView || m_pView->IsDesignMode()) return;
  for (auto& button : m_moreButtons) button->Enable(IsEnabled());
}

void CRadioOb::ResolveBindings() {
  CBmpBtnOb::ResolveBindings();
  const bool visible = IsVisible();
  for (auto& button : m_moreButtons) {
    if (button->IsEnabled() != IsEnabled()) button->Enable(IsEnabled());
    if (button->IsShown() != visible) button->Show(visible);
  }
}

void CRadioOb::InvalidateButtons() {
  for (std::size_t i = 0; i < ButtonCount(); ++i) ButtonWindow(i)->Invalidate(true);
}

bool CRadioOb::ShowValue(PVUInt32 value) {
  bool changed = false;
  for (std::size_t i = 0; i < ButtonCount() && i < m_items.m_items.size(); ++i) {
    const int check = m_items.m_items[i].m_nValue == value ? 1 : 0;
    if (ButtonWindow(i)->GetCheck() == check) continue;
    ButtonWindow(i)->SetCheck(check);
    changed = true;
  }
  return changed;
}

void CRadioOb::SetValue(PVUInt32 value) {
  if (!GetChildWindow()) {
    m_nValue = value;
    return;
  }
  const bool known = std::any_of(m_items.m_items.begin(), m_items.m_items.end(),
                                 [value](const CChoiceItem& item) { return item.m_nValue == value; });
  if (known) {
    m_nValue = value;
    if (ShowValue(value)) InvalidateButtons();
  }
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

int CRadioOb::GetIndex() const {
  for (std::size_t i = 0; i < m_items.m_items.size(); ++i)
    if (m_items.m_items[i].m_nValue == m_nValue) return int(i);
  return -1;
}

void CRadioOb::SetIndex(int index) {
  if (index >= 0 && std::size_t(index) < m_items.m_items.size()) SetValue(m_items.m_items[std::size_t(index)].m_nValue);
}

void CRadioOb::SetAlignTextLeft(PVInt32 align) {
  m_nAlignTextLeft = align;
  OnUpdateStyle();
}

void CRadioOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

void CRadioOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CBmpBtnOb::OnChildNotify(id, code);
  if (!m_pView || m_pView->IsDesignMode()) return;
  for (std::size_t i = 0; i < ButtonCount() && i < m_items.m_items.size(); ++i) {
    if (PVUInt32(ButtonWindow(i)->GetControlId()) != id) continue;
    const PVUInt32 value = m_items.m_items[i].m_nValue;
    if (value == m_nValue) return;
    m_nValue = value;
    ShowValue(value);
    InvalidateButtons();
    m_pView->NotifyObjectChanged(*this);
    return;
  }
}

void CRadioOb::SetText(std::string_view text) {
  if (m_items.m_items.size() == 1) m_items.m_items.front().m_strText = text;
}

void CRadioOb::SetDefaultText(std::string_view name) {
  if (m_items.m_items.size() != 1) return;
  std::string untouched;
  GetDefaultName(untouched);
  LarkSetDefaultCaption(*this, m_items.m_items.front().m_strText, untouched, name);
}

void CRadioOb::GetItemTexts(std::vector<std::string>& out) const {
  for (const CChoiceItem& item : m_items.m_items) out.push_back(item.m_strText);
}

void CRadioOb::SetItemTexts(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size() && i < m_items.m_items.size(); ++i) m_items.m_items[i].m_strText = texts[i];
}

void CRadioOb::DrawPlaceholder(ILarkDC& dc) {
  const bool running = m_pView && !m_pView->IsDesignMode();
  if (running && !dc.IsPrinting() && !IsOwnerDrawn()) return;
  PrepareStateBitmaps(&dc);
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(IsDisabledPaint() ? dc.GetSysColor(LarkSysColor::ButtonShadow) : LarkKindTextColor(dc, true, m_clrFore));
  dc.SetBackground(false, kLarkNoColor);
  if (!running || dc.IsPrinting() || m_nCurrentControlId == -1) {
    const std::vector<LarkRect> rects = LayOut(GetDrawRect(&dc), m_items.m_items.size());
    for (std::size_t i = 0; i < rects.size(); ++i) DrawRadioItem(dc, i, rects[i]);
    return;
  }
  // The focus rectangle of the button asked for follows its draw state.
  const PVInt32 style = m_nControlStyle;
  m_nControlStyle = (m_nCurrentItemState & kLarkItemFocus) ? style | 0x10 : style & ~0x10;
  for (std::size_t i = 0; i < ButtonCount() && i < m_itemRects.size(); ++i)
    if (ButtonWindow(i)->GetControlId() == m_nCurrentControlId) DrawRadioItem(dc, i, m_itemRects[i]);
  m_nControlStyle = style;
}

void CRadioOb::DrawRadioItem(ILarkDC& dc, std::size_t index, const LarkRect& rect) {
  const CChoiceItem& item = m_items.m_items[index];
  const LarkRect glyph = DrawBoxWithLabel(dc, ButtonBackColor(), rect, GetGlyphSide(), item.m_strText,
                                          (m_nAlignTextLeft & kTextLeft) != 0, nullptr);
  DrawStateGlyph(dc, glyph, GetButtonValue() == item.m_nValue, true, !IsDisabledPaint());
}
