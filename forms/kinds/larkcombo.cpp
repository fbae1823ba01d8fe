/*
 * Runs a combo box from two stores: m_items, the choices saved with the object, and the rows of
 * the live list window, which CreateControl fills from them. Each choice's value travels as its
 * row's item data, and values rather than positions link the two, since a sorted list may order
 * its rows differently. ReadSelection copies the window's selection into m_nSelIndex, m_nSelValue
 * and m_strText, which answer when there is no window. Script calls such as AddString touch only
 * the rows, while AddItem and EditItem change both stores.
 */
#include "forms/kinds/larkcombo.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cstdint>

namespace {

// Item data is pointer-sized, so the 32-bit value is widened through an integer of that size;
// valueOf takes the same way back. The result is never a real address and must not be
// dereferenced.
void* itemData(PVUInt32 value) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)); }
PVUInt32 valueOf(void* data) { return PVUInt32(reinterpret_cast<std::uintptr_t>(data)); }


}  // namespace

const LarkFormClass CComboOb::kClass = {"CComboOb", 0, &CLarkCtrl::kClass, &CComboOb::CreateObject};

CLarkVBPSOb* CComboOb::CreateObject() { return new CComboOb; }

void CComboOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nAccelerator));
  archive.WriteUInt32(PVUInt32(m_nUseColors));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  m_font.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nExtraStyle));
  m_items.Serialize(archive);
  // Only 16 bits are stored, which is ample for the 1 to 1000 rows the property item accepts.
  archive.WriteUInt16(PVUInt16(m_nDropRows));
  archive.WriteUInt32(PVUInt32(m_nSortStyle));
  archive.WriteUInt32(PVUInt32(m_nComboType));
}

void CComboOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  // A versioned record always has the accelerator; one without a version has it only when the
  // marker matches. The marker is not looked at when the version is 0 or more, so no input is used
  // up on it.
  if (version >= 0 || CLarkArchiveMarker(archive).ReadMatch()) m_nAccelerator = PVInt32(archive.ReadUInt32());
  // Colours came in with version 1, and sorting and combo type with version 2. For an older record
  // the members keep the values they had before loading.
  if (version >= 1) {
    m_nUseColors = PVInt32(archive.ReadUInt32());
    m_clrBack = PVInt32(archive.ReadUInt32());
    m_clrFore = PVInt32(archive.ReadUInt32());
  }
  m_font.Serialize(archive);
  m_nExtraStyle = PVInt32(archive.ReadUInt32());
  // Reading starts from an empty list, whatever choices the object held before.
  m_items.m_items.clear();
  m_items.Serialize(archive);
  m_nDropRows = PVInt32(archive.ReadUInt16());
  if (version >= 2) {
    m_nSortStyle = PVInt32(archive.ReadUInt32());
    m_nComboType = PVInt32(archive.ReadUInt32());
  }
}

void CComboOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  const auto* other = dynamic_cast<const CComboOb*>(&base);
  if (!other) return;
  m_nAccelerator = other->m_nAccelerator;
  m_nUseColors = other->m_nUseColors;
  m_nExtraStyle = other->m_nExtraStyle;
  m_items = other->m_items;
  m_nDropRows = other->m_nDropRows;
  m_nSortStyle = other->m_nSortStyle;
  m_nComboType = other->m_nComboType;
  m_strText = other->m_strText;
}

std::unique_ptr<CPropOb> CComboOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kLarkPropAccelerator: return LarkAcceleratorItem(&m_nAccelerator, fill);
    case kLarkPropUseColors: return LarkOnOffItem(id, &m_nUseColors, 1);
    case kPropItems: {
      auto item = std::make_unique<CPropChoice>(&m_items, id);
      item->m_nTitleId = kChoicesText;
      return item;
    }
    case kPropDropRows: {
      auto item = std::make_unique<CPropInt>(id, &m_nDropRows);
      item->m_min = 1;
      item->m_max = 1000;
      return item;
    }
    // The on choice stores the style bit itself and the combo type stores its style value, so
    // GetWindowStyle can merge both without translating them.
    case kPropSort: return LarkOnOffItem(id, &m_nSortStyle, PVInt32(kLarkCbsSort));
    case kPropComboType: {
      auto item = std::make_unique<CPropCombo>(id, &m_nComboType);
      item->AddChoice(kChoiceEditable, PVInt32(kLarkCbsDropDown));
      item->AddChoice(kChoiceDropList, PVInt32(kLarkCbsDropDownList));
      return item;
    }
    default: return nullptr;
  }
}

void CComboOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropAccelerator, kLarkPropUseColors, kPropItems, kPropDropRows, kPropSort, kPropComboType})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CComboOb::ApplyDefaults() {
  SetRect({0, 0, 120, 24});
  CLarkCtrl::ApplyDefaults();
  // Measured after the base defaults, so the metrics match the font that call leaves in place.
  ComputeMetrics();
}

// Sets the row height and the smallest size from the font. A font 16 high with a widest character
// of 10 gives a minimum width of 4 * 10 + 18 = 58 and a height of 24 with the 3D look, or 22
// without it or without a view.
void CComboOb::ComputeMetrics() {
  const LarkFontMetrics metrics = LarkMeasureFont(m_font.m_logFont);
  m_nTextHeight = metrics.height;
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_nMinWidth = 4 * metrics.maxCharWidth + 18;
  geometry.m_nMinHeight = metrics.height + (m_pView && m_pView->Uses3DLook() ? 8 : 6);
}

LarkRect CComboOb::GetWindowRect() const {
  LarkRect rect = GetDrawRect(nullptr);
  // The window's height takes in the dropped list as well as the closed box. With 8 rows of 16
  // units, 128 + 8 = 136 is added, the last 8 being half a row. Scaling comes afterwards, so it
  // covers the list part too.
  rect.bottom += m_nDropRows * m_nTextHeight + m_nTextHeight / 2;
  return m_pView && m_pView->IsScaled() ? m_pView->LogicalToDevice(rect) : rect;
}

PVUInt32 CComboOb::GetWindowStyle() const {
  return CLarkCtrl::GetWindowStyle() | PVUInt32(m_nExtraStyle) | PVUInt32(m_nSortStyle) | PVUInt32(m_nComboType);
}

bool CComboOb::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // Kept only as a key with which the view forgets the old window; the object behind it is gone
    // by then.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  // Must come before the window is made, because GetWindowRect uses the text height measured here.
  ComputeMetrics();
  m_nControlId = m_pView->AllocControlId(*this);
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  // The visible bit is settled after the caller's bits, so setBits cannot show a window in design
  // mode or for a hidden object.
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  if (!MakeChildWindow({LarkChildKind::ComboBox, style, GetWindowRect(), m_nControlId, m_strText})) return false;
  // The edit part's notifications find the object by its own id.
  if (GetChildWindow()->HasChild(kComboEditPart)) m_pView->HoldControlId(*this, kComboEditPart);
  // The value is attached to the row number AddString returns, not to the loop position, because a
  // sorted list may place the text elsewhere.
  if (ILarkListWindow* list = GetList())
    for (const CChoiceItem& item : m_items.m_items) list->SetItemData(list->AddString(item.m_strText), itemData(item.m_nValue));
  // Selects the remembered value again in the new list. If no row carries it, the selection is
  // cleared and m_nSelValue becomes kNoValue.
  SetValue(m_nSelValue);
  return true;
}

bool CComboOb::HasLiveWindow() const { return GetList() != nullptr; }

// Null both when there is no window and when the window has no list, so callers need only this one
// test.
ILarkListWindow* CComboOb::GetList() const { return GetChildWindow() ? GetChildWindow()->GetList() : nullptr; }

bool CComboOb::PaintsItself() const { return m_pView && !m_pView->IsDesignMode(); }

void CComboOb::ReleaseBindings(bool release) {
  if (!release) RecreateControl();
  CLarkCtrl::ReleaseBindings(release);
}

PVUInt32 CComboOb::ReadSelection(bool fromWindow) {
  ILarkListWindow* list = GetList();
  // Without a list, or when the caller does not want the window asked, the remembered value is the
  // answer.
  if (!fromWindow || !list) return m_nSelValue;
  m_nSelIndex = list->GetCurSel();
  // No row is selected, as when the user has typed a text of their own: the text is kept and the
  // value becomes kNoValue.
  if (m_nSelIndex == -1) {
    m_strText = GetChildWindow()->GetText();
    m_nSelValue = kNoValue;
  } else {
    // Taken from the row rather than from the window's text, which may still show the former
    // choice while a selection change is being reported.
    m_strText = list->GetString(m_nSelIndex);
    m_nSelValue = valueOf(list->GetItemData(m_nSelIndex));
  }
  return m_nSelValue;
}

void CComboOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CLarkCtrl::OnChildNotify(id, code);
  if (!HasLiveWindow()) return;
  if (code == kLarkCbnSelChange || code == kLarkCbnEditChange) {
    // The remembered selection is refreshed before the view is told, so code that reacts to the
    // notice reads the new value.
    ReadSelection(true);
    if (m_pView) m_pView->NotifyObjectChanged(*this);
  } else if ((m_nComboType & 2) && code == kLarkCbnSetFocus) {
    FireFocus();
  } else if ((m_nComboType & 2) && code == kLarkCbnKillFocus) {
    FireBlur();
  }
}

// Asks the live list without refreshing the remembered selection; with no row selected it gives
// kNoValue, even if text has been typed.
PVUInt32 CComboOb::GetValue() const {
  ILarkListWindow* list = GetList();
  if (!list) return m_nSelValue;
  const int selection = list->GetCurSel();
  return selection < 0 ? kNoValue : valueOf(list->GetItemData(selection));
}

void CComboOb::SetValue(PVUInt32 value) {
  ILarkListWindow* list = GetList();
  if (!list) return;
  const int selection = list->GetCurSel();
  // A value already selected causes no notice. The row index is tested too, because without a
  // selection there is no item data to compare.
  if (selection >= 0 && valueOf(list->GetItemData(selection)) == value) return;
  SelectValue(value);
}

// Needs a live list, which SetValue has checked. The first row with the value wins; when there is
// none, -1 clears the selection. Rows added by AddString carry 0, so value 0 can land on one of
// them.
void CComboOb::SelectValue(PVUInt32 value) {
  ILarkListWindow* list = GetList();
  int found = -1;
  for (int row = 0; row < list->GetCount() && found < 0; ++row)
    if (valueOf(list->GetItemData(row)) == value) found = row;
  list->SetCurSel(found);
  ReadSelection(true);
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

int CComboOb::GetSelection() const {
  ILarkListWindow* list = GetList();
  return list ? list->GetCurSel() : m_nSelIndex;
}

// Selects by row and refreshes the remembered selection but, unlike SelectValue, does not notify
// the view itself.
void CComboOb::SetSelection(int index) {
  if (ILarkListWindow* list = GetList()) {
    list->SetCurSel(index);
    ReadSelection(true);
  }
}

void CComboOb::SetAccelerator(PVInt32 character) { LarkSetAccelerator(*this, m_nAccelerator, character); }

// Adds a row with value 0 to the window alone. It is not in m_items, so it is lost when the
// control is made again. The result is the row where the list put it, or -1 without a list.
int CComboOb::AddString(const std::string& text) {
  ILarkListWindow* list = GetList();
  if (!list) return -1;
  const int row = list->AddString(text);
  list->SetItemData(row, itemData(0));
  return row;
}

int CComboOb::DeleteString(int index) {
  ILarkListWindow* list = GetList();
  if (!list) return -1;
  list->DeleteString(index);
  // Gives the number of rows left, not the index removed; -1 means there was no list.
  return list->GetCount();
}

void CComboOb::ResetContent() {
  // Empties the rows only; m_items stays, and CreateControl fills a new window from it.
  if (ILarkListWindow* list = GetList()) list->ResetContent();
}

int CComboOb::GetNumItems() const {
  ILarkListWindow* list = GetList();
  return list ? list->GetCount() : -1;
}

std::string CComboOb::GetItemText(int index) const {
  ILarkListWindow* list = GetList();
  if (!list) return {};
  // Index -1 stands for the text of the box itself; an index outside the rows gives an empty
  // string.
  if (index == -1) return GetChildWindow()->GetText();
  return index >= 0 && index < list->GetCount() ? list->GetString(index) : std::string();
}

// Finds the row only for a value that m_items holds too, so rows added by AddString are not
// matched on their own account. When several choices share a value, the first one counts.
// itemIndex is set as soon as the choice is found, even if no row shows it and -1 is returned.
int CComboOb::RowOfItemValue(PVUInt32 value, std::size_t* itemIndex) const {
  ILarkListWindow* list = GetList();
  if (!list) return -1;
  for (std::size_t i = 0; i < m_items.m_items.size(); ++i) {
    if (m_items.m_items[i].m_nValue != value) continue;
    if (itemIndex) *itemIndex = i;
    for (int row = 0; row < list->GetCount(); ++row)
      if (valueOf(list->GetItemData(row)) == value) return row;
    return -1;
  }
  return -1;
}

void CComboOb::EditItem(const std::string& text, PVUInt32 value) {
  std::size_t item = 0;
  const int row = RowOfItemValue(value, &item);
  if (row < 0) return;
  ILarkListWindow* list = GetList();
  // The row is replaced by deleting and inserting, which loses its selection and its value, so the
  // selection is noted first and both are restored on the new row.
  const bool selected = list->GetCurSel() == row;
  list->DeleteString(row);
  m_items.m_items[item].m_strText = text;
  const int at = list->InsertString(row, text);
  list->SetItemData(at, itemData(value));
  if (selected) SetSelection(at);
}

void CComboOb::AddItem(const std::string& text, PVUInt32 value) {
  ILarkListWindow* list = GetList();
  // Without a list the call leaves m_items alone as well, so both stores gain the choice together
  // or not at all.
  if (!list) return;
  m_items.m_items.push_back({text, value});
  list->SetItemData(list->AddString(text), itemData(value));
}

void CComboOb::DeleteItem(PVUInt32 value) {
  const int row = RowOfItemValue(value, nullptr);
  // A row of 0 or more proves there is a list, so GetList needs no further test. The selected row
  // is left in place.
  if (row >= 0 && row != GetList()->GetCurSel()) GetList()->DeleteString(row);
}

void CComboOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

// Holds the closed box to the height of one text line. The dragged edge gives way: with a minimum
// of 24, a top handle at top 0, bottom 40 moves top to 16. The result is true only when the height
// was already right.
bool CComboOb::ConstrainTrackRect(int handle, LarkRect& rect) {
  const PVInt32 minimum = EnsureGeometry().m_nMinHeight;
  if (rect.Height() == minimum) return true;
  if (LarkIsTopHandle(handle)) rect.top = rect.bottom - minimum;
  if (LarkIsBottomHandle(handle)) rect.bottom = rect.top + minimum;
  return false;
}

void CComboOb::RefreshAppearance() {
  ComputeMetrics();
  // The window's rectangle depends on the text height just measured, so an existing window is
  // built anew rather than only repainted.
  if (GetChildWindow()) RecreateControl();
  CLarkCtrl::RefreshAppearance();
}

bool CComboOb::GetForeColor(PVInt32& out) const {
  // The output is written in both cases: kLarkNoColor together with false tells the caller to use
  // its own colour.
  out = m_nUseColors ? m_clrFore : kLarkNoColor;
  return m_nUseColors != 0;
}

bool CComboOb::GetBackColor(PVInt32& out) const {
  out = m_nUseColors ? m_clrBack : kLarkNoColor;
  return m_nUseColors != 0;
}

void CComboOb::GetItemTexts(std::vector<std::string>& out) const {
  for (const CChoiceItem& item : m_items.m_items) out.push_back(item.m_strText);
}

void CComboOb::SetItemTexts(const std::vector<std::string>& texts) {
  // Texts are matched by position, in the order GetItemTexts gives them, and the values stay.
  // Extra texts are ignored, and choices beyond the end of the list keep their text.
  for (std::size_t i = 0; i < texts.size() && i < m_items.m_items.size(); ++i) m_items.m_items[i].m_strText = texts[i];
}

void CComboOb::StoreXmlValue() {
  ILarkListWindow* list = GetList();
  if (!list) return;
  const int selection = list->GetCurSel();
  // A selected row gives its own text; otherwise what stands in the box is stored. Without a list
  // the earlier stored value remains.
  m_strXmlValue = selection >= 0 ? list->GetString(selection) : GetChildWindow()->GetText();
}

void CComboOb::LoadXmlValue(bool noShow) {
  // The bound data gets the value even when noShow is set; only the display part is skipped.
  if (IsDataBound()) SetDataValue(m_strXmlValue);
  if (noShow) return;
  ILarkListWindow* list = GetList();
  if (!list) return;
  int found = -1;
  for (int row = 0; row < list->GetCount() && found < 0; ++row)
    if (list->GetString(row) == m_strXmlValue) found = row;
  // A text not among the rows is inserted at the top, so that it can be selected and shown.
  if (found < 0) found = list->InsertString(0, m_strXmlValue);
  SetSelection(found);
}

void CComboOb::DrawPlaceholder(ILarkDC& dc) {
  LarkRect rect = GetDrawRect(&dc);
  // Without a view the box is drawn with the 3D look.
  const bool look3D = !m_pView || m_pView->Uses3DLook();
  const LarkColor buttonText = dc.GetSysColor(LarkSysColor::ButtonText);
  dc.SetFont(m_font.m_logFont);
  dc.FillRect(rect, LarkKindBackColor(dc, m_nUseColors != 0, m_clrBack));
  if (look3D)
    LarkDrawSunkenEdge(dc, rect);
  else
    dc.FrameRect(rect, buttonText);
  rect.Inflate(-2, -2);
  dc.SetTextColor(LarkKindTextColor(dc, m_nUseColors != 0, m_clrFore));
  dc.SetBackground(false, kLarkNoColor);
  // On paper the current text of a live window is wanted, so it is fetched just before drawing;
  // this also updates m_strText.
  if (dc.IsPrinting() && GetChildWindow()) m_strText = GetChildWindow()->GetText();
  dc.TextOut({rect.left + 2, rect.top + 2}, kLarkTextOutClipped, &rect, m_strText);
  // The flat frame is one unit thick, so one of the two units taken off above is given back and
  // the drop button meets the frame.
  if (!look3D) rect.Inflate(1, 1);
  const PVInt32 split = rect.right - kButtonWidth;
  dc.SetPen({LarkPenStyle::Solid, 1, buttonText});
  dc.MoveTo({split, rect.top});
  dc.LineTo({split, rect.bottom});
  // Starts one unit to the right of the dividing line, so that filling the button does not paint
  // over the line.
  const LarkRect button{split + 1, rect.top, rect.right, rect.bottom};
  dc.FillRect(button, dc.GetSysColor(LarkSysColor::ButtonFace));
  LarkDrawButtonFrame(dc, button, 0);
  dc.SetPen({LarkPenStyle::Solid, 1, buttonText});
  const PVInt32 x0 = split + 4;
  // Centres the four lines of the arrow in the height: with a height of 20, the first lies 8 below
  // the top.
  const PVInt32 y0 = rect.top + (rect.Height() - 4) / 2;
  for (int i = 0; i < 4; ++i) {
    // Each line starts one unit further right and is two shorter, giving spans of 7, 5, 3 and 1: a
    // triangle pointing down.
    dc.MoveTo({x0 + i, y0 + i});
    dc.LineTo({x0 + i + 7 - 2 * i, y0 + i});
  }
}
