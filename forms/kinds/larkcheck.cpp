/*
 * Keeps a check button's state, shows it in a native child window and draws the button itself
 * where that window does not paint. Clicks and SetValue both end in IncrValue, which advances
 * m_nState; ShowChangedState then brings the window into line and tells the view. The window is
 * made when ReleaseBindings is called with false, and Update removes it again in design mode,
 * where DrawPlaceholder supplies the picture. The style bits, the number of states and the window
 * must agree, so owner-drawn buttons are held to two states throughout.
 */
#include "forms/kinds/larkcheck.h"

#include "forms/framework/draw/larkfontmetrics.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindpictures.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

const LarkFormClass CCheckOb::kClass = {"CCheckOb", 0, &CBmpBtnOb::kClass, &CCheckOb::CreateObject};

CLarkVBPSOb* CCheckOb::CreateObject() { return new CCheckOb; }

// The caption starts as the kind's name, which is what lets SetDefaultText recognise a caption
// nobody has edited.
CCheckOb::CCheckOb() { GetTypeName(m_strText, kTypeNameId); }

void CCheckOb::Serialize(CSLArchiveWriter& archive) {
  CBmpBtnOb::Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nCheckStyle));
  archive.WriteUInt32(PVUInt32(m_nAlignTextLeft));
  archive.WriteString8(m_strText);
}

void CCheckOb::Serialize(CSLArchiveReader& archive) {
  CBmpBtnOb::Serialize(archive);
  m_nCheckStyle = PVInt32(archive.ReadUInt32());
  m_nAlignTextLeft = PVInt32(archive.ReadUInt32());
  m_strText = archive.ReadString8();
}

void CCheckOb::CopyFrom(const CLarkBaseOb& base) {
  CBmpBtnOb::CopyFrom(base);
  // A source of another kind gives only its base part. The state is not copied here either.
  const auto* other = dynamic_cast<const CCheckOb*>(&base);
  if (!other) return;
  m_nCheckStyle = other->m_nCheckStyle;
  m_nAlignTextLeft = other->m_nAlignTextLeft;
  m_strText = other->m_strText;
}

std::unique_ptr<CPropOb> CCheckOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CBmpBtnOb::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kPropCheckStyle: {
      auto item = std::make_unique<CPropCombo>(id, &m_nCheckStyle);
      // The property reads as an off/on choice but stores the button style itself, so
      // GetWindowStyle can merge the member in directly.
      item->AddChoice(kLarkChoiceOff, kTwoState);
      item->AddChoice(kLarkChoiceOn, kThreeState);
      return item;
    }
    case kPropAlignTextLeft: return LarkOnOffItem(id, &m_nAlignTextLeft, kTextLeft);
    case kPropText: return std::make_unique<CPropStr>(id, &m_strText);
    default: return nullptr;
  }
}

void CCheckOb::BuildPropList(CPropList& list, bool fill) {
  CBmpBtnOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropCheckStyle, kPropAlignTextLeft, kPropText}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CCheckOb::ApplyDefaults() {
  SetRect({0, 0, 100, 24});
  CBmpBtnOb::ApplyDefaults();
}

// Derives the smallest size from the font: a font 16 units high gives a minimum height of 24.
// ConstrainTrackRect uses that as the exact height, so this must run again when the font changes.
void CCheckOb::SelectControlFont() {
  const LarkFontMetrics metrics = LarkMeasureFont(m_font.m_logFont);
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_nMinWidth = metrics.maxCharWidth + 4;
  geometry.m_nMinHeight = metrics.height + 8;
}

// Returns true when the rectangle can stand as it is. Otherwise the dragged edge gives way and the
// opposite one stays: with a minimum of 24, pulling the bottom handle to top 10, bottom 50 gives
// bottom 34. A side handle changes nothing here, but a wrong height still returns false.
bool CCheckOb::ConstrainTrackRect(int handle, LarkRect& rect) {
  if (m_nDrawMode != kSystemDrawn) return true;
  const PVInt32 minimum = EnsureGeometry().m_nMinHeight;
  if (rect.Height() == minimum) return true;
  if (LarkIsTopHandle(handle)) rect.top = rect.bottom - minimum;
  if (LarkIsBottomHandle(handle)) rect.bottom = rect.top + minimum;
  return false;
}

PVUInt32 CCheckOb::StateCount() const { return m_nCheckStyle == kThreeState && !IsOwnerDrawn() ? 3 : 2; }

std::size_t CCheckOb::AppendAccelerator(std::vector<PVUInt16>& words) const {
  return LarkAppendMnemonic(m_strText, words);
}

PVUInt32 CCheckOb::GetWindowStyle() const {
  // An owner-drawn button gets the two-state bits even when m_nCheckStyle says three, in step with
  // StateCount.
  return CBmpBtnOb::GetWindowStyle() | PVUInt32(m_nAlignTextLeft) | PVUInt32(IsOwnerDrawn() ? kTwoState : m_nCheckStyle);
}

bool CCheckOb::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // The address is kept only so that the view can drop its record of the window; it must not be
    // dereferenced once the window is destroyed.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  SelectControlFont();
  m_nControlId = m_pView->AllocControlId(*this);
  // Bits are cleared before others are set, so a bit named in both arguments ends up set.
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  // Visibility is decided last and overrides setBits: in design mode, or when the object is
  // hidden, the window is made invisible.
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  if (!MakeChildWindow(ButtonSpec(LarkChildKind::CheckBox, style, GetDrawRect(nullptr), m_nControlId, m_strText))) return false;
  // A new window does not know m_nState, so it is given the state here, without a notice to the
  // view.
  GetChildWindow()->SetCheck(int(m_nState));
  return true;
}

void CCheckOb::Update(bool recalc, int hint) {
  // In design mode the placeholder drawing stands for the button, so a window left from a run is
  // removed before the base class updates.
  if (m_pView && m_pView->IsDesignMode() && GetChildWindow()) {
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    m_pView->ForgetWindow(gone);
  }
  CBmpBtnOb::Update(recalc, hint);
}

void CCheckOb::ReleaseBindings(bool release) {
  if (!release && m_pView) CreateControl(0, 0);
  // The caption is read back before the base class releases anything, while the window can still
  // be asked for it.
  if (release && GetChildWindow()) m_strText = GetChildWindow()->GetText();
  CBmpBtnOb::ReleaseBindings(release);
}

void CCheckOb::ShowChangedState() {
  ILarkChildWindow* window = GetChildWindow();
  if (!window) return;
  window->SetCheck(int(m_nState));
  window->Invalidate(true);
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

void CCheckOb::IncrValue() {
  // Wraps at the number of states: two states go 0, 1, 0 and three go 0, 1, 2, 0.
  m_nState = (m_nState + 1) % StateCount();
  ShowChangedState();
}

// The state before the advance is chosen so that the advance lands on value modulo the count.
void CCheckOb::SetValue(PVUInt32 value) {
  // The raw value is compared. With two states and a state of 1, setting 1 does nothing, while
  // setting 3 goes through and lands on 1 again, with a notice to the view.
  if (value == m_nState) return;
  // With two states, value 5 puts the state at 4 and the advance gives 5 % 2 = 1. Value 0 starts
  // from the last state, 1, and the advance wraps to 0.
  m_nState = value != 0 ? value - 1 : StateCount() - 1;
  IncrValue();
}

void CCheckOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CBmpBtnOb::OnChildNotify(id, code);
  if (!m_pView || m_pView->IsDesignMode() || !GetChildWindow()) return;
  // The new state is computed from m_nState, not read from the window; ShowChangedState then sets
  // the window's check to match.
  IncrValue();
}

void CCheckOb::SetDefaultText(std::string_view name) {
  std::string untouched;
  GetDefaultName(untouched);
  LarkSetDefaultCaption(*this, m_strText, untouched, name);
}

void CCheckOb::SetCaption(const std::string& text) {
  m_strText = text;
  if (GetChildWindow()) GetChildWindow()->SetText(text);
}

void CCheckOb::SetAlignTextLeft(PVInt32 align) {
  m_nAlignTextLeft = align;
  OnUpdateStyle();
}

void CCheckOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

void CCheckOb::DrawPlaceholder(ILarkDC& dc) {
  const bool running = m_pView && !m_pView->IsDesignMode();
  // On screen in a running form a button that paints itself needs no drawing here. Printing goes
  // on regardless, since the window does not appear on paper.
  if (running && !dc.IsPrinting() && PaintsItself()) return;
  const LarkColor back = ButtonBackColor();
  PrepareStateBitmaps(&dc);
  dc.SetFont(m_font.m_logFont);
  dc.SetTextColor(IsDisabledPaint() ? dc.GetSysColor(LarkSysColor::ButtonShadow) : LarkKindTextColor(dc, true, m_clrFore));
  dc.SetBackground(false, kLarkNoColor);
  LarkRect rect = GetDrawRect(&dc);
  // The box and label are drawn one unit up and to the left; the glyph rectangle is moved back by
  // the same amount below.
  rect.Offset(-1, -1);
  const PVInt32 style = m_nControlStyle;
  // Bit 0x10 follows the item's focus state, but only for the DrawBoxWithLabel call.
  // m_nControlStyle is a lasting member, so the saved value must be put back afterwards, or the
  // focus bit would stay in the control's style.
  if (running && m_nCurrentControlId != -1)
    m_nControlStyle = (m_nCurrentItemState & kLarkItemFocus) ? style | 0x10 : style & ~0x10;
  LarkRect glyph = DrawBoxWithLabel(dc, back, rect, GetGlyphSide(), m_strText, (m_nAlignTextLeft & kTextLeft) != 0, nullptr);
  m_nControlStyle = style;
  glyph.Offset(1, 1);
  DrawCheckGlyph(dc, glyph, !IsDisabledPaint());
}

void CCheckOb::DrawCheckGlyph(ILarkDC& dc, const LarkRect& glyph, bool enabled) {
  // Any state other than 0 counts as set here, so 1 and 2 pass the same value. GetButtonValue is
  // virtual, so a derived class can show something other than m_nState.
  DrawStateGlyph(dc, glyph, GetButtonValue() != 0, false, enabled);
}

namespace checkmembers {
using Ob = CCheckOb;
LONG state(const Ob& ob) { return LONG(ob.m_nState); }
void setState(Ob& ob, LONG v) { ob.SetValue(PVUInt32(v)); }
void incr(Ob& ob) { ob.IncrValue(); }
std::string text(const Ob& ob) { return ob.m_strText; }
void setText(Ob& ob, const std::string& v) { ob.SetCaption(v); }
void setAlign(Ob& ob, LONG v) { ob.SetAlignTextLeft(PVInt32(v)); }
void runChange(Ob& ob) { ob.RunChange(); }
}  // namespace checkmembers

std::span<const SLDispatchMember> CCheckOb::DispatchMap() const {
  using namespace checkmembers;
  // Built on the first call and kept for the life of the program, because the returned span points
  // into it. Check and Value are two names for the same state.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CBmpBtnOb::DispatchMap(),
      {{u"Check", 1345, kLarkGet, &LarkKindGetLong<Ob, &checkmembers::state>},
       {u"Check", 1345, kLarkPut, &LarkKindPutLong<Ob, &checkmembers::setState>},
       {u"Value", 1346, kLarkGet, &LarkKindGetLong<Ob, &checkmembers::state>},
       {u"Value", 1346, kLarkPut, &LarkKindPutLong<Ob, &checkmembers::setState>},
       {u"IncrValue", 1347, kLarkMethod, &LarkKindMethod<Ob, &checkmembers::incr>},
       {u"Text", 1348, kLarkGet, &LarkKindGetText<Ob, &checkmembers::text>},
       {u"Text", 1348, kLarkPut, &LarkKindPutText<Ob, &checkmembers::setText>},
       {u"AlignTextLeft", 1349, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAlignTextLeft>},
       {u"AlignTextLeft", 1349, kLarkPut, &LarkKindPutLong<Ob, &checkmembers::setAlign>},
       {u"RunChange", 1350, kLarkMethod, &LarkKindMethod<Ob, &checkmembers::runChange>}});
  return table;
}
