/*
 * Turns the spinner's stored settings into a live up-down control, and draws a picture of two
 * arrow buttons in its place while the form is designed. Orientation, wrapping and buddy are kept
 * as style bits that GetWindowStyle merges; number base and acceleration go in separately through
 * ApplyStepping. CreateControl joins both paths: it drops any old window, makes a new one and then
 * loads range, position and stepping. With the buddy style on, the control asks FindBuddy for the
 * edit that shows its position.
 */
#include "forms/kinds/larkspinner.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <array>

namespace {

enum class SpinArrow { Up, Down, Left, Right };

// One arrow button of the design picture: a raised frame and a filled triangle.
void drawSpinButton(ILarkDC& dc, LarkRect half, SpinArrow arrow) {
  LarkDrawButtonFrame(dc, half, 0);
  // Leaves the last column and row out of the centring. A 13 by 11 half at the origin shrinks to
  // 12 by 10, so the up arrow's box starts at (3, 3) and its points are (6, 3), (3, 6) and (9, 6).
  --half.right, --half.bottom;
  const bool sideways = arrow == SpinArrow::Left || arrow == SpinArrow::Right;
  const PVInt32 width = sideways ? 3 : 6, height = sideways ? 6 : 3;
  LarkRect a{half.left + (half.Width() - width) / 2, half.top + (half.Height() - height) / 2, 0, 0};
  a.right = a.left + width;
  a.bottom = a.top + height;
  std::array<LarkPoint, 3> triangle;
  switch (arrow) {
    case SpinArrow::Up: triangle = {{{a.left + 3, a.top}, {a.left, a.bottom}, {a.right, a.bottom}}}; break;
    case SpinArrow::Down: triangle = {{{a.left + 3, a.bottom}, {a.left, a.top}, {a.right, a.top}}}; break;
    case SpinArrow::Left: triangle = {{{a.left, a.top + 3}, {a.right, a.top}, {a.right, a.bottom}}}; break;
    case SpinArrow::Right: triangle = {{{a.right, a.top + 3}, {a.left, a.top}, {a.left, a.bottom}}}; break;
  }
  const LarkColor text = dc.GetSysColor(LarkSysColor::ButtonText);
  dc.SetPen({LarkPenStyle::Solid, 1, text});
  dc.SetBrush({LarkBrush::Solid, text, 0});
  dc.Polygon(triangle);
}

}  // namespace

const LarkFormClass CSpinnerOb::kClass = {"CSpinnerOb", 0, &CLarkCtrl::kClass, &CSpinnerOb::CreateObject};

// The constructor is protected, so outside code makes a spinner through this factory, which kClass
// carries.
CLarkVBPSOb* CSpinnerOb::CreateObject() { return new CSpinnerOb; }

void CSpinnerOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // The list order is the record format, and the reader's list of addresses must keep the same
  // order.
  for (PVInt32 value : {m_nAccelerator, m_clrBack, m_nOrientation, m_nWrapAround, m_nEditBuddy, m_nDecimalBase, m_nIncrAccelerator})
    archive.WriteUInt32(PVUInt32(value));
}

void CSpinnerOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  // The version is not needed while 0 is the only one. A field added later belongs at the end,
  // behind a version test like the one CSliderRt has for DisplayID.
  LarkReadKindTag(archive, kClass.name, kVersion);
  for (PVInt32* value : {&m_nAccelerator, &m_clrBack, &m_nOrientation, &m_nWrapAround, &m_nEditBuddy, &m_nDecimalBase,
                         &m_nIncrAccelerator})
    *value = PVInt32(archive.ReadUInt32());
}

// The control id is not copied, because CreateControl allocates one for each object's own window.
void CSpinnerOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  const auto* other = dynamic_cast<const CSpinnerOb*>(&base);
  if (!other) return;
  m_nAccelerator = other->m_nAccelerator;
  m_nOrientation = other->m_nOrientation;
  m_nWrapAround = other->m_nWrapAround;
  m_nEditBuddy = other->m_nEditBuddy;
  m_nDecimalBase = other->m_nDecimalBase;
  m_nIncrAccelerator = other->m_nIncrAccelerator;
}

std::unique_ptr<CPropOb> CSpinnerOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kLarkPropAccelerator: return LarkAcceleratorItem(&m_nAccelerator, fill);
    case kPropOrientation: return LarkChoiceItem(id, &m_nOrientation, {{27297, kHorizontal}, {27298, 0}});
    // On stores the style bit itself, not 1, so that GetWindowStyle can merge the field unchanged.
    // The base below is different: it holds the number 16 or 10.
    case kPropWrap: return LarkOnOffItem(id, &m_nWrapAround, PVInt32(kLarkUdsWrap));
    case kPropBuddy: return LarkOnOffItem(id, &m_nEditBuddy, kBuddy);
    case kPropBase: return LarkChoiceItem(id, &m_nDecimalBase, {{kLarkChoiceOff, 16}, {kLarkChoiceOn, 10}});
    case kPropIncrAccelerator: return LarkRangeItem(id, &m_nIncrAccelerator, 1, 1000);
    default: return nullptr;
  }
}

void CSpinnerOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropAccelerator, kPropOrientation, kPropWrap, kPropBuddy, kPropBase, kPropIncrAccelerator})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CSpinnerOb::ApplyDefaults() {
  SetRect({0, 0, 13, 22});
  CLarkCtrl::ApplyDefaults();
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_nMinWidth = kMinimumSide;
  geometry.m_nMinHeight = kMinimumSide;
}

PVUInt32 CSpinnerOb::GetWindowStyle() const {
  return CLarkCtrl::GetWindowStyle() | PVUInt32(m_nExtraStyle | m_nOrientation | m_nWrapAround | m_nEditBuddy) |
         kLarkUdsArrowKeys | kLarkUdsNoThousands;
}

ILarkUpDownWindow* CSpinnerOb::GetUpDown() const { return GetChildWindow() ? GetChildWindow()->GetUpDown() : nullptr; }

// Also serves to rebuild: an existing window is destroyed first, so a failure further on leaves
// the spinner without a control.
bool CSpinnerOb::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // The address is taken before the window goes, since the view needs it afterwards to forget
    // the right one.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  m_nControlId = m_pView->AllocControlId(*this);
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  // Bits in both masks end up set, because setBits is applied last. Visibility is decided after
  // that and overrides either mask.
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  if (!MakeChildWindow({LarkChildKind::UpDown, style, DeviceRect(), m_nControlId, ""})) return false;
  if (ILarkUpDownWindow* upDown = GetUpDown()) {
    // Both bits of kBuddy must be present. The finder captures this object, so the control must
    // not call it once the spinner is gone.
    if ((style & kBuddy) == PVUInt32(kBuddy)) upDown->SetBuddyFinder([this] { return FindBuddy(); });
    upDown->State().SetRange(m_nMinimum, m_nMaximum);
    upDown->State().SetPos(m_nPosition);
    // Comes last because it ends by showing the position, which needs the buddy finder, range and
    // position in place.
    ApplyStepping();
  }
  return true;
}

void CSpinnerOb::ApplyStepping() {
  ILarkUpDownWindow* upDown = GetUpDown();
  if (!upDown) return;
  LarkUpDownState& state = upDown->State();
  state.SetBase(m_nDecimalBase);
  // Starts from the default table of a fresh state, not from the control's current one, so
  // repeated calls do not compound: with factor 5 a step of 1 is 5 after every call, never 25. A
  // factor of 1 or less keeps the default steps.
  std::vector<LarkUpDownAccel> accel = LarkUpDownState().GetAccel();
  if (m_nIncrAccelerator > 1)
    for (LarkUpDownAccel& step : accel) step.increment *= PVUInt32(m_nIncrAccelerator);
  state.SetAccel(std::move(accel));
  upDown->ShowPos();
}

ILarkChildWindow* CSpinnerOb::FindBuddy() const {
  if (!m_pView) return nullptr;
  // Starts at 1 because the first object has nothing before it. Only the direct neighbour counts:
  // edit, spinner finds the edit, but edit, button, spinner finds nothing.
  for (std::size_t i = 1; i < m_pView->GetObjectCount(); ++i) {
    if (m_pView->GetObjectAt(i) != this) continue;
    const auto* before = dynamic_cast<const CLarkCtrl*>(m_pView->GetObjectAt(i - 1));
    ILarkChildWindow* window = before ? before->GetChildWindow() : nullptr;
    return window && window->GetEdit() ? window : nullptr;
  }
  return nullptr;
}

// A call with false rebuilds the control from the current fields; a call with true leaves the
// window to the base class.
void CSpinnerOb::ReleaseBindings(bool release) {
  if (!release && m_pView) CreateControl(0, 0);
  CLarkCtrl::ReleaseBindings(release);
}

// Returns true when the rectangle could stay as it was. Otherwise the edge opposite the dragged
// one holds still: for 10 to 40, handle 1 gives 10 to 23 and handle 0 gives 27 to 40.
bool CSpinnerOb::ConstrainTrackRect(int handle, LarkRect& rect) {
  if (IsHorizontal() || rect.Width() == kMinimumSide) return true;
  if (handle == 0 || handle == 3 || handle == 7) rect.left = rect.right - kMinimumSide;
  if (handle == 1 || handle == 2 || handle == 5) rect.right = rect.left + kMinimumSide;
  return false;
}

void CSpinnerOb::DrawPlaceholder(ILarkDC& dc) {
  const LarkRect rect = GetDrawRect(&dc);
  dc.FillRect(rect, dc.GetSysColor(LarkSysColor::ButtonFace));
  if (IsHorizontal()) {
    const PVInt32 middle = rect.left + rect.Width() / 2;
    drawSpinButton(dc, {rect.left, rect.top, middle, rect.bottom}, SpinArrow::Left);
    drawSpinButton(dc, {middle, rect.top, rect.right, rect.bottom}, SpinArrow::Right);
  } else {
    // An odd pixel goes to the second button: a height of 23 splits into 11 and 12.
    const PVInt32 middle = rect.top + rect.Height() / 2;
    drawSpinButton(dc, {rect.left, rect.top, rect.right, middle}, SpinArrow::Up);
    drawSpinButton(dc, {rect.left, middle, rect.right, rect.bottom}, SpinArrow::Down);
  }
}

bool CSpinnerOb::PaintsItself() const { return m_pView && !m_pView->IsDesignMode(); }

void CSpinnerOb::SetAcceleratorChar(PVInt32 character) { LarkSetAccelerator(*this, m_nAccelerator, character); }

// A change runs the click binding; without a view nothing happens.
void CSpinnerOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}
