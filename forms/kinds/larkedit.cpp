/*
 * Implements an edit field that keeps its text in m_strText and, when it has a view, puts a child
 * window over it. CreateControl builds that window from the stored fields, so a change to style or
 * font takes effect by destroying and remaking it. Typed text flows back through OnChildNotify
 * and, on release, through ReleaseBindings. ComputeMetrics supplies the minimum height that
 * creation, resizing and font changes rely on. Where no live window covers the field,
 * DrawPlaceholder paints a picture of it and records where the text landed.
 */
#include "forms/kinds/larkedit.h"

#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/framework/util/larkscripttext.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {


// Numbers of the choice labels handed to AddChoice; what the object stores is the second argument
// there.
constexpr PVUInt32 kChoiceFixed = 27313;
constexpr PVUInt32 kChoiceLower = 27315;
constexpr PVUInt32 kChoiceUpper = 27316;
constexpr PVUInt32 kChoicePassword = 27317;
constexpr PVUInt32 kChoiceLeft = 27161;
constexpr PVUInt32 kChoiceCenter = 27162;
constexpr PVUInt32 kChoiceRight = 27163;

}  // namespace

const LarkFormClass CEditCtrlL0::kClass = {"CEditCtrlL0", 0, &CLarkCtrl::kClass, &CEditCtrlL0::CreateObject};

CLarkVBPSOb* CEditCtrlL0::CreateObject() { return new CEditCtrlL0; }

void CEditCtrlL0::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // A password never reaches the form file.
  archive.WriteString8(IsPassword() ? std::string() : m_strText);
  archive.WriteUInt32(PVUInt32(m_nUseColors));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  m_font.Serialize(archive);
  // The order is the file format: the reader takes these seven back one by one in the same
  // sequence.
  for (PVInt32 field : {m_nValueID, m_nHelpMode, m_nAccelerator, m_nCase, m_nAlign, m_nBorder, m_nReadOnly})
    archive.WriteUInt32(PVUInt32(field));
}

void CEditCtrlL0::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  // Fields that an older record lacks are not read and keep the value the object already has. A
  // version 1 record, for instance, goes straight from the text to the font, because the colours
  // came with version 2.
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_strText = archive.ReadString8();
  if (version >= 2) {
    m_nUseColors = PVInt32(archive.ReadUInt32());
    m_clrBack = PVInt32(archive.ReadUInt32());
    m_clrFore = PVInt32(archive.ReadUInt32());
  }
  m_font.Serialize(archive);
  m_nValueID = PVInt32(archive.ReadUInt32());
  m_nHelpMode = PVInt32(archive.ReadUInt32());
  m_nAccelerator = PVInt32(archive.ReadUInt32());
  // The version can be negative for the oldest records, which end after the accelerator.
  if (version >= 0) {
    m_nCase = PVInt32(archive.ReadUInt32());
    m_nAlign = PVInt32(archive.ReadUInt32());
    m_nBorder = PVInt32(archive.ReadUInt32());
  }
  if (version >= 1) m_nReadOnly = PVInt32(archive.ReadUInt32());
}

void CEditCtrlL0::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  // An object of another kind gives only what the base class copies.
  const auto* other = dynamic_cast<const CEditCtrlL0*>(&base);
  if (!other) return;
  m_nMinHeight = other->m_nMinHeight;
  m_strText = other->m_strText;
  m_nUseColors = other->m_nUseColors;
  m_nAccelerator = other->m_nAccelerator;
  m_nReadOnly = other->m_nReadOnly;
  m_nBorder = other->m_nBorder;
  m_nCase = other->m_nCase;
  m_nAlign = other->m_nAlign;
  m_nHelpMode = other->m_nHelpMode;
  m_nValueID = other->m_nValueID;
}

std::unique_ptr<CPropOb> CEditCtrlL0::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kLarkPropAccelerator: return LarkAcceleratorItem(&m_nAccelerator, fill);
    case kPropAlignment: {
      // The stored 0, 1 or 2 is used unshifted, both in the window style and in the text drawing
      // flags, so these values cannot be renumbered freely.
      auto item = std::make_unique<CPropCombo>(id, &m_nAlign);
      item->AddChoice(kChoiceLeft, 0);
      item->AddChoice(kChoiceCenter, 1);
      item->AddChoice(kChoiceRight, 2);
      return item;
    }
    // The field holds the style bit itself or 0, so GetWindowStyle can simply OR it in.
    case kPropReadOnly: return LarkOnOffItem(id, &m_nReadOnly, PVInt32(kLarkEsReadOnly));
    case kPropBorder: return LarkOnOffItem(id, &m_nBorder, PVInt32(kLarkWsBorder));
    case kPropCase: {
      auto item = std::make_unique<CPropCombo>(id, &m_nCase);
      item->AddChoice(kChoiceFixed, 0);
      item->AddChoice(kChoiceLower, kLowerCase);
      item->AddChoice(kChoiceUpper, kUpperCase);
      item->AddChoice(kChoicePassword, kPassword);
      return item;
    }
    case kLarkPropUseColors: return LarkOnOffItem(id, &m_nUseColors, 1);
    case kPropText: return std::make_unique<CPropStr>(id, &m_strText);
    default: return nullptr;
  }
}

void CEditCtrlL0::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropAccelerator, kPropAlignment, kPropReadOnly, kPropBorder, kPropCase, kLarkPropUseColors,
                      kPropText})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CEditCtrlL0::ApplyDefaults() {
  SetRect({0, 0, 100, 24});
  CLarkCtrl::ApplyDefaults();
  ComputeMetrics();
}

// A flat border is one this class draws itself around a smaller window, instead of leaving it to
// the window. Without a view the answer is false.
bool CEditCtrlL0::IsFlat() const { return m_pView && !m_pView->Uses3DLook() && m_nBorder != 0; }

// Derives the minimum size from the font. With a font height of 16 the line is 18, and the minimum
// height is 26 with a border, 22 without one and 24 for a flat border at design time; a horizontal
// scroll bar adds 17.
void CEditCtrlL0::ComputeMetrics() {
  const LarkFontMetrics metrics = LarkMeasureFont(m_font.m_logFont);
  m_nLineHeight = metrics.height + 2;
  const bool design = m_pView && m_pView->IsDesignMode();
  const bool look3D = !m_pView || m_pView->Uses3DLook();
  const PVInt32 d = m_nBorder == 0 ? 4 : design && !look3D ? 2 : 0;
  m_nMinHeight = m_nLineHeight + (PVUInt32(m_nHScroll) == kLarkWsHScroll ? 17 : 0) + 8 - d;
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_nMinHeight = m_nMinHeight;
  // Room for four of the widest characters: at a width of 12 that is 48, or 65 with a vertical
  // scroll bar.
  geometry.m_nMinWidth = 4 * metrics.maxCharWidth + (PVUInt32(m_nVScroll) == kLarkWsVScroll ? 17 : 0);
}

PVUInt32 CEditCtrlL0::GetWindowStyle() const {
  PVUInt32 style = CLarkCtrl::GetWindowStyle() | PVUInt32(m_nReadOnly) | PVUInt32(m_nBorder) | PVUInt32(m_nCase) |
                   PVUInt32(m_nAlign) | GetScrollStyle();
  // An aligned single-line field also gets the multiline style, so that style bit does not tell
  // how many lines the field has; m_nLineCount does.
  if (m_nLineCount == 1 && m_nAlign != 0) style |= kLarkEsMultiline | kLarkEsWantReturn;
  return style;
}

LarkRect CEditCtrlL0::GetDrawRect(const ILarkDC* dc) const {
  LarkRect rect = CLarkCtrl::GetDrawRect(dc);
  if (m_nHelpMode == 1) rect.right -= kHelpWidth;
  return rect;
}

bool CEditCtrlL0::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // The address is taken before the window is destroyed and serves the view only as a key; it
    // must not be dereferenced.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  ComputeMetrics();
  m_nControlId = m_pView->AllocControlId(*this);
  // Clearing comes first, so a bit named in both arguments ends up set. The visible bit is the
  // exception: it is decided afterwards from design mode and the hidden state, whatever the caller
  // passed.
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  LarkRect rect = GetDrawRect(nullptr);
  if (m_pView->IsScaled()) rect = m_pView->LogicalToDevice(rect);
  // The two units given up on each side hold the two one-unit frames that DrawPlaceholder draws
  // for a flat border; 0,0,100,24 becomes 2,2,98,22.
  if (IsFlat()) {
    style &= ~kLarkWsBorder;
    rect.Inflate(-2, -2);
  }
  LarkChildWindowSpec spec{LarkChildKind::Edit, style, rect, m_nControlId, m_strText};
  spec.editFormat = GetEditFormat();
  spec.exStyle = m_nBorder && m_pView->Uses3DLook() ? kLarkWsExClientEdge : 0;
  return MakeChildWindow(spec);
}

// False for a flat border even when the form runs, so that DrawPlaceholder still draws the frame
// around the window.
bool CEditCtrlL0::PaintsItself() const { return m_pView && !m_pView->IsDesignMode() && !IsFlat(); }

void CEditCtrlL0::Update(bool recalc, int hint) {
  CLarkCtrl::Update(recalc, hint);
  if (m_pView && m_pView->IsDesignMode() && GetChildWindow()) {
    LarkRect rect = GetDrawRect(nullptr);
    if (IsFlat()) rect.Inflate(-2, -2);
    GetChildWindow()->Move(m_pView->IsScaled() ? m_pView->LogicalToDevice(rect) : rect, false);
  }
}

void CEditCtrlL0::ReleaseBindings(bool release) {
  // False rebuilds the window from the current fields. True saves the typed text first, before the
  // base class lets go of its bindings.
  if (!release)
    RecreateControl();
  else if (GetChildWindow())
    m_strText = GetChildWindow()->GetText();
  CLarkCtrl::ReleaseBindings(release);
}

void CEditCtrlL0::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CLarkCtrl::OnChildNotify(id, code);
  // Only a text change matters here; the copy keeps m_strText current, so a window remade later
  // starts with what was typed.
  if (code != kLarkEnChange || !GetChildWindow()) return;
  m_strText = GetChildWindow()->GetText();
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

void CEditCtrlL0::RefreshAppearance() {
  // Must be read before ComputeMetrics overwrites it. A value of -1 means no height was measured
  // yet, and the rectangle is then left alone.
  const PVInt32 before = m_nMinHeight;
  ComputeMetrics();
  if (GetChildWindow()) RecreateControl();
  if (before != -1 && before != m_nMinHeight) {
    Invalidate();
    LarkRect rect;
    GetRect(rect);
    // The bottom moves by the difference, not to the minimum: if the minimum goes from 26 to 30, a
    // field 40 high becomes 44.
    rect.bottom += m_nMinHeight - before;
    SetRect(rect);
  }
  CLarkCtrl::RefreshAppearance();
}

// Keeps a single-line field from being dragged below its minimum height by moving the dragged edge
// back. With a minimum of 26, a rectangle from 100 to 110 becomes 84 to 110 for a top handle and
// 100 to 126 for a bottom one. The answer is true only if the height already matched on entry, so
// a corrected rectangle still gives false.
bool CEditCtrlL0::ConstrainTrackRect(int handle, LarkRect& rect) {
  if (rect.Height() == m_nMinHeight) return true;
  if (m_nLineCount >= 2 || rect.Height() > m_nMinHeight) return false;
  if (LarkIsTopHandle(handle)) rect.top = rect.bottom - m_nMinHeight;
  if (LarkIsBottomHandle(handle)) rect.bottom = rect.top + m_nMinHeight;
  return false;
}

bool CEditCtrlL0::GetForeColor(PVInt32& out) const {
  out = m_nUseColors ? m_clrFore : kLarkNoColor;
  return m_nUseColors != 0;
}

bool CEditCtrlL0::GetBackColor(PVInt32& out) const {
  out = m_nUseColors ? m_clrBack : kLarkNoColor;
  return m_nUseColors != 0;
}

void CEditCtrlL0::BuildHotSpots() {
  m_hotSpots.DeleteAll();
  if (m_nHelpMode == 1) LarkAddHelpSpot(*this);
  CLarkCtrl::BuildHotSpots();
}

void CEditCtrlL0::SetText(std::string_view text) {
  // While the field is empty, a text equal to the object's own name is ignored and does not become
  // its content.
  if (m_strText.empty() && text == m_strName) return;
  m_strText = text;
}

void CEditCtrlL0::CleanVariableText(std::string& text) const { LarkTrimTrailingBlanks(text); }

void CEditCtrlL0::StoreXmlValue() { m_strXmlValue = m_strText; }

void CEditCtrlL0::LoadXmlValue(bool noShow) {
  // The bound data is updated even when noShow is set; that flag holds back only the displayed
  // text.
  if (IsDataBound()) SetDataValue(m_strXmlValue);
  if (noShow) return;
  SetWindowText(m_strXmlValue);
}

std::string CEditCtrlL0::GetWindowText() const {
  const ILarkChildWindow* window = GetChildWindow();
  // A window that is not shown is not asked; the stored text answers instead.
  return window && window->IsShown() ? window->GetText() : m_strText;
}

void CEditCtrlL0::SetWindowText(std::string_view text) {
  m_strText = NormalizeText(text);
  // The comparison uses the normalized text, so setting an equal value does not touch the window.
  if (ILarkChildWindow* window = GetChildWindow(); window && window->GetText() != m_strText) window->SetText(m_strText);
}

void CEditCtrlL0::SetAccelerator(PVInt32 character) { LarkSetAccelerator(*this, m_nAccelerator, character); }

bool CEditCtrlL0::GetReadOnly() const {
  // The live window's state wins over the stored bit when there is one.
  if (const ILarkEditWindow* edit = GetEdit()) return edit->IsReadOnly();
  return (m_nReadOnly & PVInt32(kLarkEsReadOnly)) != 0;
}

void CEditCtrlL0::SetReadOnly(bool readOnly) {
  // The bit is stored as well as sent to the window, so it survives the next CreateControl.
  m_nReadOnly = readOnly ? PVInt32(kLarkEsReadOnly) : 0;
  if (ILarkEditWindow* edit = GetEdit()) edit->SetReadOnly(readOnly);
}

void CEditCtrlL0::RunChange() {
  // The change script is the one held in the click binding.
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

// Paints the field from the outside in, shrinking the rectangle after each frame. For a 3D border
// a left edge at 0 moves to 1 after the window-coloured frame, to 3 after the sunken edge and to 5
// for the text margin.
void CEditCtrlL0::DrawPlaceholder(ILarkDC& dc) {
  const bool flat = IsFlat();
  const bool live = PaintsItself() && !dc.IsPrinting();
  if (live && !flat) return;
  LarkRect rect = GetDrawRect(&dc);
  if (m_nBorder) {
    dc.FrameRect(rect, dc.IsPrinting() ? LarkRGB(255, 255, 255) : dc.GetSysColor(LarkSysColor::Window));
    rect.Inflate(-1, -1);
    if (flat) {
      dc.FrameRect(rect, dc.GetSysColor(LarkSysColor::ButtonText));
      rect.Inflate(-1, -1);
    } else {
      LarkDrawSunkenEdge(dc, rect);
      rect.Inflate(-2, -2);
    }
  }
  if (live) return;
  dc.FillRect(rect, LarkKindBackColor(dc, m_nUseColors != 0, m_clrBack));
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(LarkKindTextColor(dc, m_nUseColors != 0, m_clrFore));
  dc.SetBackground(false, kLarkNoColor);
  LarkDrawScrollBars(dc, rect, PVUInt32(m_nHScroll) == kLarkWsHScroll, PVUInt32(m_nVScroll) == kLarkWsVScroll);
  rect.Inflate(-2, -2);
  rect.right -= 1;
  // Printing draws the text here, so the window's current content is fetched first.
  if (dc.IsPrinting() && GetChildWindow()) m_strText = GetChildWindow()->GetText();
  // The bullets are also what RecordTextPlaces measures, so the recorded places match what was
  // drawn.
  const std::string shown = IsPassword() ? LarkPasswordBullets(m_strText) : m_strText;
  const PVUInt32 flags = PVUInt32(m_nAlign) | kLarkTextBottom | kLarkTextWordBreak | kLarkTextNoPrefix;
  dc.DrawText(rect, shown, flags);
  RecordTextPlaces(dc, rect, shown, flags);
}

void CEditCtrlL0::RecordTextPlaces(ILarkDC& dc, const LarkRect& area, std::string_view text, PVUInt32 flags) {
  const PVInt32 line = m_nLineHeight > 0 ? m_nLineHeight : dc.GetTextExtent(" ").cy + 2;
  m_rcFeedback1 = area;
  if (m_nLineCount < 2) m_rcFeedback1.bottom = std::min(area.bottom, area.top + line);
  if (text.empty()) {
    m_rcFeedback2 = {area.left, area.top, area.left + area.Width() / 4, area.top + line};
    return;
  }
  LarkRect extent = area;
  // This call only measures, changing the copy. The result starts at the left, so it is shifted by
  // hand: in an area 90 wide, text 30 wide leaves 60 free and moves by 30 when centred or 60 when
  // right-aligned.
  dc.DrawText(extent, text, flags | kLarkTextCalcRect);
  extent.right = std::min(extent.right, area.right);
  extent.bottom = std::min(extent.bottom, area.bottom);
  const PVInt32 free = area.Width() - extent.Width();
  if (PVUInt32(m_nAlign) & kLarkEsCenter) extent.Offset(free / 2, 0);
  else if (PVUInt32(m_nAlign) & kLarkEsRight) extent.Offset(free, 0);
  m_rcFeedback2 = extent;
}
