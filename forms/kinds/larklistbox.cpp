/*
 * A list box whose items are kept as one text, a line for each item, and whose selection is kept
 * as the chosen line's text. LarkSplitItemLines is the one place that cuts the text; filling the
 * window, the look-ups without a list and the design picture all build on it. FillList carries the
 * stored items into the child window and selects the stored value, and ReadSelection brings the
 * choice back into m_strValue. The string methods for callers change the window's rows alone, so
 * the next FillList replaces their work with the stored items.
 */
#include "forms/kinds/larklistbox.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cstdint>

namespace {

// The number is only packed into the pointer-sized slot of a row; it must never be dereferenced.
void* itemData(std::size_t start) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(start)); }

// Where the line end at `at` ends: after CR LF, CR or LF.
std::size_t pastLineEnd(std::string_view text, std::size_t at) {
  return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

}  // namespace

// Each line carries its byte offset in the whole text. "a\r\nb\r\n" gives a at 0 and b at 3: a
// line end at the very end adds no empty item. Empty lines in between do count, so "a\n\nb" gives
// three lines at 0, 2 and 3. An empty text gives none.
std::vector<LarkItemLine> LarkSplitItemLines(std::string_view items) {
  std::vector<LarkItemLine> lines;
  std::size_t start = 0;
  while (start < items.size()) {
    const std::size_t end = items.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({std::string(items.substr(start)), start});
      break;
    }
    lines.push_back({std::string(items.substr(start, end - start)), start});
    start = pastLineEnd(items, end);
  }
  return lines;
}

std::vector<std::string> LarkSplitItems(std::string_view items) {
  std::vector<std::string> texts;
  for (LarkItemLine& line : LarkSplitItemLines(items)) texts.push_back(std::move(line.text));
  return texts;
}

// Removes the first line equal to the text and returns at once, because the offsets of the lines
// after it are stale once the text has shrunk. The lines are copies, so erasing does not disturb
// the loop.
bool LarkRemoveItemLine(std::string& items, std::string_view text) {
  for (const LarkItemLine& line : LarkSplitItemLines(items)) {
    if (line.text != text) continue;
    std::size_t end = line.start + line.text.size();
    if (end < items.size()) end = pastLineEnd(items, end);
    items.erase(line.start, end - line.start);
    // Taking the last line leaves the line end before it: b out of "a\r\nb" leaves "a\r\n", which
    // these two steps trim to "a". LF has to go first, as it stands behind CR.
    if (!items.empty() && items.back() == '\n') items.pop_back();
    if (!items.empty() && items.back() == '\r') items.pop_back();
    return true;
  }
  return false;
}

const LarkFormClass CListBoxOb::kClass = {"CListBoxOb", 0, &CLarkCtrl::kClass, &CListBoxOb::CreateObject};

CLarkVBPSOb* CListBoxOb::CreateObject() { return new CListBoxOb; }

// Fields are written without names, so their order is the format and must match the reader's. A
// field added here needs a new kVersion and a version test in the reader.
void CListBoxOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteString8(m_strItems);
  archive.WriteString8(m_strValue);
  archive.WriteUInt32(PVUInt32(m_nAccelerator));
  archive.WriteUInt32(PVUInt32(m_nUseColors));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  m_font.Serialize(archive);
  for (PVInt32 field : {m_nReserved, m_nExtraStyle, m_nSortStyle, m_nHorzScroll, m_nVertScroll, m_nTabStops, m_nKeyInput,
                        m_nBorderStyle})
    archive.WriteUInt32(PVUInt32(field));
}

void CListBoxOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  // The version can be -1, for a record without a tag; then just the accelerator, the font and the
  // seven styles below are read. Version 2 adds the colours and the border, 3 the items and 4 the
  // value. A field that is not read keeps the value the object already has.
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  // The newest fields stand first in the record, so the tests follow the layout and not the
  // version numbers.
  if (version >= 3) m_strItems = archive.ReadString8();
  if (version >= 4) m_strValue = archive.ReadString8();
  m_nAccelerator = PVInt32(archive.ReadUInt32());
  if (version >= 1) {
    m_nUseColors = PVInt32(archive.ReadUInt32());
    m_clrBack = PVInt32(archive.ReadUInt32());
    m_clrFore = PVInt32(archive.ReadUInt32());
  }
  m_font.Serialize(archive);
  for (PVInt32* field : {&m_nReserved, &m_nExtraStyle, &m_nSortStyle, &m_nHorzScroll, &m_nVertScroll, &m_nTabStops,
                         &m_nKeyInput})
    *field = PVInt32(archive.ReadUInt32());
  if (version >= 2) m_nBorderStyle = PVInt32(archive.ReadUInt32());
}

// A source of another class still gives its CLarkCtrl part; the list box fields are then left
// alone.
void CListBoxOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  const auto* other = dynamic_cast<const CListBoxOb*>(&base);
  if (!other) return;
  m_strItems = other->m_strItems;
  m_nAccelerator = other->m_nAccelerator;
  m_nUseColors = other->m_nUseColors;
  m_nReserved = other->m_nReserved;
  m_nExtraStyle = other->m_nExtraStyle;
  m_nSortStyle = other->m_nSortStyle;
  m_nHorzScroll = other->m_nHorzScroll;
  m_nVertScroll = other->m_nVertScroll;
  m_nTabStops = other->m_nTabStops;
  m_nKeyInput = other->m_nKeyInput;
  m_nBorderStyle = other->m_nBorderStyle;
}

std::unique_ptr<CPropOb> CListBoxOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base is asked first, so an id it answers never reaches the switch.
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kLarkPropAccelerator: return LarkAcceleratorItem(&m_nAccelerator, fill);
    case kLarkPropUseColors: return LarkOnOffItem(id, &m_nUseColors, 1);
    // The "on" choice stores the window style bit itself rather than 1, which lets GetWindowStyle
    // combine the members without translating them. The use of colours is no window style and
    // stores a plain 1.
    case kPropBorder: return LarkOnOffItem(id, &m_nBorderStyle, PVInt32(kLarkWsBorder));
    case kPropSort: return LarkOnOffItem(id, &m_nSortStyle, kSortStyle);
    case kPropHorzScroll:
    case kPropVertScroll: {
      PVInt32* member = id == kPropHorzScroll ? &m_nHorzScroll : &m_nVertScroll;
      auto item = std::make_unique<CPropCombo>(id, member);
      item->AddChoice(kChoiceNoScroll, 0);
      item->AddChoice(kChoiceScroll, PVInt32(id == kPropHorzScroll ? kLarkWsHScroll : kLarkWsVScroll));
      return item;
    }
    case kPropTabStops: return LarkOnOffItem(id, &m_nTabStops, kTabStopsStyle);
    case kPropKeyInput: return LarkOnOffItem(id, &m_nKeyInput, kKeyInputStyle);
    case kPropItemText: return std::make_unique<CPropStr>(id, &m_strItems);
    default: return nullptr;
  }
}

void CListBoxOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropAccelerator, kLarkPropUseColors, kPropBorder, kPropSort, kPropHorzScroll, kPropVertScroll,
                      kPropTabStops, kPropKeyInput, kPropItemText})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

// The row height is measured last, from the font as the base's defaults leave it.
void CListBoxOb::ApplyDefaults() {
  SetRect({0, 0, 100, 80});
  CLarkCtrl::ApplyDefaults();
  ComputeMetrics();
}

// The result is cached, so it must be computed again whenever the font changes; RefreshAppearance
// and CreateControl do so.
void CListBoxOb::ComputeMetrics() { m_nItemHeight = LarkMeasureFont(m_font.m_logFont).height + 1; }

void CListBoxOb::SetText(std::string_view text) {
  // A new object may be handed its own name as text. While the list is empty that is ignored, or a
  // list named List1 would start with an item "List1".
  if (m_strItems.empty() && text == m_strName) return;
  m_strItems = text;
}

PVUInt32 CListBoxOb::GetWindowStyle() const {
  return CLarkCtrl::GetWindowStyle() | PVUInt32(m_nBorderStyle) | PVUInt32(m_nExtraStyle) | kLarkWsChild | kNotifyStyle |
         PVUInt32(m_nSortStyle) | PVUInt32(m_nTabStops) | PVUInt32(m_nHorzScroll) | PVUInt32(m_nVertScroll);
}

bool CListBoxOb::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // The address is taken before the window goes and afterwards serves only to tell the view
    // which window to forget.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  ComputeMetrics();
  m_nControlId = m_pView->AllocControlId(*this);
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  // Clearing comes before setting, so a bit in both masks ends up set. Visibility is decided after
  // that and overrides both masks: the window shows only outside design mode and when the object
  // is not hidden.
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  LarkRect rect = GetDrawRect(nullptr);
  if (m_pView->IsScaled()) rect = m_pView->LogicalToDevice(rect);
  return MakeChildWindow({LarkChildKind::ListBox, style, rect, m_nControlId, {}});
}

ILarkListWindow* CListBoxOb::GetList() const { return GetChildWindow() ? GetChildWindow()->GetList() : nullptr; }

bool CListBoxOb::PaintsItself() const { return m_pView && !m_pView->IsDesignMode(); }

// With false the window is built and filled before the base class continues, so it finds the list
// complete.
void CListBoxOb::ReleaseBindings(bool release) {
  if (!release) {
    RecreateControl();
    FillList();
  }
  CLarkCtrl::ReleaseBindings(release);
}

// Rows are cleared first, or a second call would double them. The item data goes to the row
// AddString returns, since a sorted list may put the text elsewhere than at the end. Those offsets
// fit m_strItems only until it changes.
void CListBoxOb::FillList() {
  ILarkListWindow* list = GetList();
  if (!list) return;
  list->ResetContent();
  for (const LarkItemLine& line : LarkSplitItemLines(m_strItems))
    list->SetItemData(list->AddString(line.text), itemData(line.start));
  SelectValue(*list);
}

// Picks the first row equal to the value. With an empty value or no match, -1 clears the
// selection.
void CListBoxOb::SelectValue(ILarkListWindow& list) const {
  int found = -1;
  for (int row = 0; row < list.GetCount() && found < 0 && !m_strValue.empty(); ++row)
    if (list.GetString(row) == m_strValue) found = row;
  list.SetCurSel(found);
}

// Without a list, or with fromWindow false, the stored value is returned as it is. A list without
// a selection empties it. The reference is to the member, so a later call can change what the
// caller sees.
const std::string& CListBoxOb::ReadSelection(bool fromWindow) {
  if (ILarkListWindow* list = fromWindow ? GetList() : nullptr) {
    const int selection = list->GetCurSel();
    m_strValue = selection < 0 ? std::string() : list->GetString(selection);
  }
  return m_strValue;
}

void CListBoxOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CLarkCtrl::OnChildNotify(id, code);
  if (code != kNotifySelChange || !GetList() || !ReportsChanges()) return;
  // The value is stored before the view hears of the change, so whoever reacts finds the new
  // selection.
  ReadSelection(true);
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

void CListBoxOb::RefreshAppearance() {
  ComputeMetrics();
  CLarkCtrl::RefreshAppearance();
}

// The colour is set even when the answer is false, then to kLarkNoColor.
bool CListBoxOb::GetForeColor(PVInt32& out) const {
  out = m_nUseColors ? m_clrFore : kLarkNoColor;
  return m_nUseColors != 0;
}

bool CListBoxOb::GetBackColor(PVInt32& out) const {
  out = m_nUseColors ? m_clrBack : kLarkNoColor;
  return m_nUseColors != 0;
}

// Rows of the window come first; an index outside them falls through to the stored lines, and one
// outside those too gives an empty text. In a sorted window the two orders can differ.
std::string CListBoxOb::GetItemText(int index) const {
  if (ILarkListWindow* list = GetList(); list && index >= 0 && index < list->GetCount()) return list->GetString(index);
  const std::vector<std::string> lines = LarkSplitItems(m_strItems);
  return index >= 0 && std::size_t(index) < lines.size() ? lines[std::size_t(index)] : std::string();
}

void CListBoxOb::SetAccelerator(PVInt32 character) { LarkSetAccelerator(*this, m_nAccelerator, character); }

int CListBoxOb::AddString(const std::string& text) {
  ILarkListWindow* list = GetList();
  return list ? list->AddString(text) : -1;
}

int CListBoxOb::InsertString(int index, const std::string& text) {
  ILarkListWindow* list = GetList();
  return list ? list->InsertString(index, text) : -1;
}

// Answers the number of rows left, or -1 without a list.
int CListBoxOb::DeleteString(int index) {
  ILarkListWindow* list = GetList();
  if (!list) return -1;
  list->DeleteString(index);
  return list->GetCount();
}

void CListBoxOb::ResetContent() {
  if (ILarkListWindow* list = GetList()) list->ResetContent();
}

int CListBoxOb::GetCount() const {
  ILarkListWindow* list = GetList();
  return list ? list->GetCount() : -1;
}

int CListBoxOb::GetCurSel() const {
  if (ILarkListWindow* list = GetList()) return list->GetCurSel();
  // A child window can exist without a list behind it. The stored value then answers with its line
  // number in m_strItems; without a window at all the answer is -1.
  if (!GetChildWindow() || m_strValue.empty()) return -1;
  const std::vector<std::string> lines = LarkSplitItems(m_strItems);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == m_strValue) return int(i);
  return -1;
}

// An index out of range clears the selection. m_strValue is read back here directly, without
// waiting for a notification from the window.
int CListBoxOb::SetCurSel(int index) {
  ILarkListWindow* list = GetList();
  if (!list) return -1;
  const bool valid = index >= 0 && index < list->GetCount();
  list->SetCurSel(valid ? index : -1);
  ReadSelection(true);
  return valid ? index : -1;
}

void CListBoxOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

void CListBoxOb::OnUpdateStyle() {
  if (!GetChildWindow()) return;
  // The selection lives in the old window, so it is saved before that window is replaced; FillList
  // then selects it again in the new one.
  ReadSelection(true);
  RecreateControl();
  FillList();
}

void CListBoxOb::StoreXmlValue() { m_strXmlValue = ReadSelection(true); }

void CListBoxOb::LoadXmlValue(bool noShow) {
  // The bound data takes the value even with noShow, which only keeps the window unchanged.
  if (IsDataBound()) SetDataValue(m_strXmlValue);
  if (noShow) return;
  ILarkListWindow* list = GetList();
  if (!list) return;
  int found = -1;
  for (int row = 0; row < list->GetCount() && found < 0; ++row)
    if (list->GetString(row) == m_strXmlValue) found = row;
  // A value the list lacks is added as the first row so that it can be selected. The row is not
  // stored in m_strItems, and SetCurSel then copies its text to m_strValue.
  if (found < 0) found = list->InsertString(0, m_strXmlValue);
  SetCurSel(found);
}

void CListBoxOb::DrawPlaceholder(ILarkDC& dc) {
  LarkRect rect = GetDrawRect(&dc);
  const bool look3D = !m_pView || m_pView->Uses3DLook();
  const LarkColor buttonText = dc.GetSysColor(LarkSysColor::ButtonText);
  dc.FillRect(rect, LarkKindBackColor(dc, m_nUseColors != 0, m_clrBack));
  if (m_nBorderStyle) {
    if (look3D)
      LarkDrawSunkenEdge(dc, rect);
    else
      dc.FrameRect(rect, buttonText);
    // The inset is the thickness of the edge just drawn, two pixels for the sunken one and one for
    // the frame.
    const PVInt32 inset = look3D ? 2 : 1;
    rect.Inflate(-inset, -inset);
  }
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(LarkKindTextColor(dc, m_nUseColors != 0, m_clrFore));
  dc.SetBackground(false, kLarkNoColor);
  // Together the three steps move the left side by 2, the right and the bottom by 1 and leave the
  // top. A 100 by 80 box at 0,0 with the sunken edge gets its text from x 4, y 2 to x 97, y 77.
  rect.Inflate(-1, -1);
  rect.left += 1;
  rect.top -= 1;
  LarkRect text = rect;
  // The bottom flag only places single lines: a list's lines run from the top.
  dc.DrawText(text, m_strItems, kLarkTextNoPrefix);
  // One row as the lines were laid out: a printer's rows are the screen's.
  LarkRect row = rect;
  // Only measures: the flag makes DrawText size the rectangle to one line. If that gives no
  // height, the cached row height stands in.
  dc.DrawText(row, "X", kLarkTextNoPrefix | kLarkTextCalcRect);
  const PVInt32 height = row.Height() > 0 ? row.Height() : m_nItemHeight;
  if (m_strValue.empty()) return;
  const std::vector<std::string> lines = LarkSplitItems(m_strItems);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != m_strValue) continue;
    // With the top at 2 and rows of 16, the third line (i = 2) is framed from y 34. Once a row
    // would start at or below the bottom, later ones would too, so the loop ends. Equal lines are
    // each framed.
    const PVInt32 top = rect.top + PVInt32(i) * height;
    if (top >= rect.bottom) break;
    dc.FrameRect({rect.left, top, rect.right, top + height}, buttonText);
  }
}
