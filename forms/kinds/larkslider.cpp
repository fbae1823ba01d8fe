/*
 * Runs the slider on a trackbar window, paints its picture when there is no live control to show,
 * and draws the separate tick scale. m_nPosition is the lasting state: CreateControl puts it into
 * a new trackbar, and a notification from the window brings the moved thumb back through
 * TakeControlPosition. Both ways pass through Mirrored, so the stored position does not depend on
 * how a vertical trackbar counts. The design picture works from the same fields, and LarkDrawTicks
 * serves both that picture and the tick scale.
 */
#include "forms/kinds/larkslider.h"

#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cmath>

namespace {

// Also the room taken from a side of the picture that has ticks.
constexpr PVInt32 kSliderEnd = 8;     // the channel stops short of the ends
// A channel lying across 13 to 17 gets its tick rows at -1 to 3 and at 27 to 31.
constexpr PVInt32 kTickRowShift = 14;  // the tick rows lie so far off the channel's line
constexpr PVInt32 kThumbLength = 11;
constexpr PVInt32 kThumbWidth = 22;

// A rectangle of the slider's picture, given along and across the slider.
LarkRect sliderRect(bool vertical, PVInt32 alongFrom, PVInt32 alongTo, PVInt32 acrossFrom, PVInt32 acrossTo) {
  // The one place where the axes are swapped: along 8 to 92 and across 13 to 17 gives {8, 13, 92,
  // 17} when horizontal and {13, 8, 17, 92} when vertical.
  return vertical ? LarkRect{acrossFrom, alongFrom, acrossTo, alongTo} : LarkRect{alongFrom, acrossFrom, alongTo, acrossTo};
}

}  // namespace

void LarkDrawTicks(ILarkDC& dc, const LarkRect& rect, int side, PVInt32 intervals, LarkColor color) {
  // Keeps the divisions below from dividing by zero.
  const PVInt32 n = intervals < 1 ? 1 : intervals;
  dc.SetPen({LarkPenStyle::Solid, 1, color});
  const bool across = rect.Width() >= rect.Height();
  for (PVInt32 i = 0; i <= n; ++i) {
    // The first and last lines keep their full length, which marks the ends of the scale.
    const bool inner = i > 0 && i < n;
    const PVInt32 start = (across ? rect.top : rect.left) + (inner && side == 0 ? 1 : 0);
    const PVInt32 end = (across ? rect.bottom : rect.right) - (inner && side == 1 ? 1 : 0);
    if (across) {
      const PVInt32 x = rect.left + (i * rect.Width() - 1) / n;
      dc.MoveTo({x, start});
      dc.LineTo({x, end});
    } else {
      const PVInt32 y = rect.top + (i * rect.Height() - 1) / n;
      dc.MoveTo({start, y});
      dc.LineTo({end, y});
    }
  }
}

const LarkFormClass CSliderOb::kClass = {"CSliderOb", 0, &CLarkCtrl::kClass, &CSliderOb::CreateObject};

CLarkVBPSOb* CSliderOb::CreateObject() { return new CSliderOb; }

void CSliderOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // The values carry no names in the archive, so this order and the reader's must stay the same.
  // Minimum, Maximum and the extra style are not stored here.
  for (PVInt32 value : {m_clrBack, m_nOrientation, m_nTickStyle, m_nPosition, m_nAutoTicks, m_nTickFrequency, m_nAccelerator})
    archive.WriteUInt32(PVUInt32(value));
}

void CSliderOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  for (PVInt32* value : {&m_clrBack, &m_nOrientation, &m_nTickStyle, &m_nPosition, &m_nAutoTicks, &m_nTickFrequency,
                         &m_nAccelerator})
    *value = PVInt32(archive.ReadUInt32());
}

void CSliderOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  const auto* other = dynamic_cast<const CSliderOb*>(&base);
  if (!other) return;
  m_nAccelerator = other->m_nAccelerator;
  m_nOrientation = other->m_nOrientation;
  m_nTickStyle = other->m_nTickStyle;
  m_nPosition = other->m_nPosition;
  m_nAutoTicks = other->m_nAutoTicks;
  m_nTickFrequency = other->m_nTickFrequency;
}

std::unique_ptr<CPropOb> CSliderOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The base class answers first, so an id it knows does not reach the switch; null means that
  // neither knows the id.
  if (std::unique_ptr<CPropOb> item = CLarkCtrl::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kLarkPropAccelerator: return LarkAcceleratorItem(&m_nAccelerator, fill);
    case kPropOrientation: return LarkChoiceItem(id, &m_nOrientation, {{27297, 0}, {27298, kVertical}});
    case kPropTickStyle: return LarkChoiceItem(id, &m_nTickStyle, {{27300, kTicksBoth}, {27301, kTicksTop}, {27302, 0}});
    case kPropAutoTicks: return LarkChoiceItem(id, &m_nAutoTicks, {{kLarkChoiceOff, kTicksHidden}, {kLarkChoiceOn, kTicksShown}});
    case kPropTickFrequency: return LarkRangeItem(id, &m_nTickFrequency, 2, 100);
    default: return nullptr;
  }
}

void CSliderOb::BuildPropList(CPropList& list, bool fill) {
  CLarkCtrl::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropAccelerator, kPropOrientation, kPropTickStyle, kPropAutoTicks, kPropTickFrequency})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CSliderOb::ApplyDefaults() {
  SetRect({0, 0, 100, 30});
  CLarkCtrl::ApplyDefaults();
  CLarkObGeometry& geometry = EnsureGeometry();
  geometry.m_nMinWidth = 6;
  geometry.m_nMinHeight = 6;
}

PVUInt32 CSliderOb::GetWindowStyle() const {
  // The orientation and tick fields hold trackbar style bits themselves, so they are merged
  // without translation; a tick style of 0 adds no bit.
  return CLarkCtrl::GetWindowStyle() | PVUInt32(m_nExtraStyle | m_nTickStyle | m_nOrientation | m_nAutoTicks);
}

bool CSliderOb::PaintsItself() const { return m_pView && !m_pView->IsDesignMode(); }

ILarkTrackbarWindow* CSliderOb::GetTrackbar() const { return GetChildWindow() ? GetChildWindow()->GetTrackbar() : nullptr; }

PVInt32 CSliderOb::ControlPosition() const {
  const ILarkTrackbarWindow* trackbar = GetTrackbar();
  // Mirrored undoes itself: on a vertical slider over 0 to 100 a stored 30 is shown as 70, and a
  // shown 70 reads back as 30.
  return trackbar ? Mirrored(trackbar->GetPos()) : m_nPosition;
}

bool CSliderOb::CreateControl(PVUInt32 clearBits, PVUInt32 setBits) {
  if (GetChildWindow()) {
    // The address is taken before the window is destroyed, because the view needs it afterwards as
    // the key of the entry to forget.
    const void* gone = GetChildWindow();
    DestroyControlWindow();
    if (m_pView) m_pView->ForgetWindow(gone);
  }
  if (!m_pView) return false;
  // Each creation asks the view for an id anew, and the window is made with that id.
  m_nControlId = m_pView->AllocControlId(*this);
  const bool shown = !m_pView->IsDesignMode() && !IsHidden();
  PVUInt32 style = (GetWindowStyle() & ~clearBits) | setBits;
  // Visibility is decided here last, so it overrides what the style or setBits say: in design mode
  // or when hidden the window exists but is not shown.
  style = shown ? style | kLarkWsVisible : style & ~kLarkWsVisible;
  if (!MakeChildWindow({LarkChildKind::Trackbar, style, DeviceRect(), m_nControlId, ""})) return false;
  if (ILarkTrackbarWindow* trackbar = GetTrackbar()) {
    // The range comes before the position, since a trackbar keeps its position within its range.
    trackbar->SetRange(m_nMinimum, m_nMaximum, false);
    trackbar->SetPos(Mirrored(m_nPosition), true);
    // The property counts intervals while the trackbar wants the distance between ticks: over 0 to
    // 100, 10 intervals give a tick every 10 positions, and 30 give one every 3 by integer
    // division.
    trackbar->SetTicFreq((m_nMaximum - m_nMinimum) / Intervals());
  }
  return true;
}

void CSliderOb::ReleaseBindings(bool release) {
  // A call that does not release builds the window anew, and the new trackbar starts from
  // m_nPosition.
  if (!release && m_pView) CreateControl(0, 0);
  CLarkCtrl::ReleaseBindings(release);
}

bool CSliderOb::TakeControlPosition() {
  const PVInt32 position = ControlPosition();
  // Without a trackbar ControlPosition returns m_nPosition itself, so this also covers the case of
  // no window.
  if (position == m_nPosition) return false;
  // Stored before the view is told, so that whoever reacts to the change already reads the new
  // position.
  m_nPosition = position;
  if (m_pView) m_pView->NotifyObjectChanged(*this);
  return true;
}

void CSliderOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CLarkCtrl::OnChildNotify(id, code);
  // The notification code is not examined; comparing positions decides whether anything happened,
  // so repeated notifications for one position report one change.
  TakeControlPosition();
}

void CSliderOb::DrawPlaceholder(ILarkDC& dc) {
  const bool vertical = IsVertical();
  LarkRect rect = GetDrawRect(&dc);
  dc.FillRect(rect, dc.GetSysColor(LarkSysColor::ButtonFace));
  const bool ticks = m_nAutoTicks == kTicksShown;
  const bool ticksBefore = m_nTickStyle == kTicksBoth || m_nTickStyle == kTicksTop;
  const bool ticksAfter = m_nTickStyle == kTicksBoth || m_nTickStyle == 0;
  // Room for the ticks on their sides.
  PVInt32& before = vertical ? rect.left : rect.top;
  PVInt32& after = vertical ? rect.right : rect.bottom;
  if (ticks && ticksBefore) before += kSliderEnd;
  if (ticks && ticksAfter) after -= kSliderEnd;
  const PVInt32 alongFrom = (vertical ? rect.top : rect.left) + kSliderEnd;
  const PVInt32 alongTo = (vertical ? rect.bottom : rect.right) - kSliderEnd;
  // Leaves a channel 4 units thick, or 5 when the room is odd: between 8 and 22 the inset is 5 and
  // the channel lies at 13 to 17.
  const PVInt32 crossInset = (after - before) / 2 - 2;
  const LarkRect channel = sliderRect(vertical, alongFrom, alongTo, before + crossInset, after - crossInset);
  // The channel sunken: shadow at the top and left, a dark line inside along its long side, light at the bottom and right.
  const LarkColor shadow = dc.GetSysColor(LarkSysColor::ButtonShadow), light = dc.GetSysColor(LarkSysColor::ButtonHighlight);
  dc.FillRect({channel.left, channel.top, channel.right, channel.top + 1}, shadow);
  dc.FillRect({channel.left, channel.top, channel.left + 1, channel.bottom}, shadow);
  const LarkColor text = dc.GetSysColor(LarkSysColor::ButtonText);
  if (vertical)
    dc.FillRect({channel.left + 1, channel.top + 1, channel.left + 2, channel.bottom - 1}, text);
  else
    dc.FillRect({channel.left + 1, channel.top + 1, channel.right - 1, channel.top + 2}, text);
  dc.FillRect({channel.left, channel.bottom - 1, channel.right, channel.bottom}, light);
  dc.FillRect({channel.right - 1, channel.top, channel.right, channel.bottom}, light);
  if (ticks) {
    const PVInt32 crossFrom = vertical ? channel.left : channel.top, crossTo = vertical ? channel.right : channel.bottom;
    if (ticksBefore)
      LarkDrawTicks(dc, sliderRect(vertical, alongFrom + 5, alongTo - 5, crossFrom - kTickRowShift, crossTo - kTickRowShift), 0,
                    Intervals(), LarkRGB(0, 0, 0));
    if (ticksAfter)
      LarkDrawTicks(dc, sliderRect(vertical, alongFrom + 5, alongTo - 5, crossFrom + kTickRowShift, crossTo + kTickRowShift), 1,
                    Intervals(), LarkRGB(0, 0, 0));
  }
  // The thumb, a raised button across the channel.
  const PVInt32 span = m_nMaximum - m_nMinimum;
  const PVInt32 shown = Mirrored(m_nPosition);
  // The thumb's own length is taken off the travel so that it ends at the channel's end. For a
  // channel from 8 to 92 the travel is 73, and position 50 gives floor(36.5 + 0.5) = 37, a thumb
  // from 45 to 56. An empty range puts it at the start.
  const PVInt32 offset =
      span == 0 ? 0 : PVInt32(std::floor(double(alongTo - alongFrom - kThumbLength) * (shown - m_nMinimum) / span + 0.5));
  const PVInt32 centre = ((vertical ? channel.left + channel.right : channel.top + channel.bottom)) / 2;
  const LarkRect thumb = sliderRect(vertical, alongFrom + offset, alongFrom + offset + kThumbLength, centre - kThumbWidth / 2,
                                    centre + kThumbWidth / 2);
  LarkDrawButtonFrame(dc, thumb, 0);
  // With ticks on one side the thumb gets a small mark towards that side, 3 units in for the top
  // or left and 16 for the other; with ticks on both sides it has none.
  if (!(m_nTickStyle & kTicksBoth)) {
    const PVInt32 across = (m_nTickStyle & kTicksTop) ? 3 : 16;
    const LarkRect mark = vertical ? LarkRect{thumb.left + across, thumb.top + 4, thumb.left + across + 2, thumb.top + 6}
                                   : LarkRect{thumb.left + 4, thumb.top + across, thumb.left + 6, thumb.top + across + 2};
    dc.FillRect(mark, text);
  }
}

void CSliderOb::SetAcceleratorChar(PVInt32 character) { LarkSetAccelerator(*this, m_nAccelerator, character); }

void CSliderOb::RunChange() {
  if (m_pView) m_pView->RunBinding(m_bindClick, nullptr);
}

// ---------------------------------------------------------------- the tick scale

const LarkFormClass CTicksOb::kClass = {"CTicksOb", 0, &QFDataBoundOb::kClass, &CTicksOb::CreateObject};

CLarkVBPSOb* CTicksOb::CreateObject() { return new CTicksOb; }

void CTicksOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  for (PVInt32 value : {m_clrBack, m_clrFore, m_nTickSide, m_nTickCount}) archive.WriteUInt32(PVUInt32(value));
}

void CTicksOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  for (PVInt32* value : {&m_clrBack, &m_clrFore, &m_nTickSide, &m_nTickCount}) *value = PVInt32(archive.ReadUInt32());
}

void CTicksOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CTicksOb*>(&base)) {
    m_nTickSide = other->m_nTickSide;
    m_nTickCount = other->m_nTickCount;
  }
}

std::unique_ptr<CPropOb> CTicksOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = QFDataBoundOb::CreatePropItem(id, fill)) return item;
  // The slider's tick style uses the same property id and choice texts but stores other numbers:
  // text 27302 is 1 here and 0 there, so the two fields cannot be exchanged.
  if (id == kPropSide) return LarkChoiceItem(id, &m_nTickSide, {{27301, 0}, {27302, 1}});
  if (id == kPropCount) return LarkRangeItem(id, &m_nTickCount, 1, 10);
  return nullptr;
}

void CTicksOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropSide, kPropCount}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CTicksOb::Draw(ILarkDC& dc) {
  const LarkRect rect = GetDrawRect(&dc);
  PVInt32 back = kLarkNoColor, fore = 0;
  // A transparent scale, or one without a back colour, leaves what lies beneath it visible; the
  // lines are drawn in either case.
  if (!IsTransparent() && GetBackColor(back)) dc.FillRect(rect, back);
  GetForeColor(fore);
  LarkDrawTicks(dc, rect, m_nTickSide, m_nTickCount, fore);
}
