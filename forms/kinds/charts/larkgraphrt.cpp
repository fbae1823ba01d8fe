/*
 * Feeds the graph from eight bindings at run time. A pump first copies the bound ranges into the
 * base's doubles, then clears the series if asked, and at last tests the new point against those
 * ranges and the point before it. PumpData's result speaks for the whole object, while an accepted
 * point asks for its own small area through DrawNewPoint. The doubles are copies, refilled at each
 * pump, so a lasting change of range has to reach the binding, as the script puts and the zoom
 * click see to.
 */
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/util/larkgeomath.h"
#include "forms/kinds/charts/larkgraph.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cmath>
#include <utility>

namespace {

constexpr PVInt32 kNoVariable = 26625;
constexpr PVInt32 kDoubleValue = 5;  // VT_R8
constexpr PVInt32 kLongValue = 3;    // VT_I4
constexpr int kBottomLeft = 3;
constexpr PVInt32 kZoomSpotHeight = 15;

void setConstant(CLarkBinding& binding, const char* text) { binding.SetConstant(CLarkBinding::kConstant, text); }

bool isConstant(const CLarkBinding& binding) { return binding.m_nKind == CLarkBinding::kConstant; }

}  // namespace

const LarkFormClass CGraphRt::kClass = {"CGraphRt", 0, &CGraphOb::kClass, &CGraphRt::CreateObject};

CLarkVBPSOb* CGraphRt::CreateObject() { return new CGraphRt; }

// The four range texts equal the initial doubles in CGraphOb, so a new graph starts with both in
// agreement. The switches start as points enabled and no clearing.
CGraphRt::CGraphRt() {
  setConstant(m_bindEnablePoint, "1");
  setConstant(m_bindClearAllPoint, "0");
  m_bindXPoint.SetConstant(kNoVariable, "$");
  m_bindYPoint.SetConstant(kNoVariable, "$");
  setConstant(m_bindXMin, "0.0");
  setConstant(m_bindYMin, "-0.5");
  setConstant(m_bindXMax, "1.0");
  setConstant(m_bindYMax, "0.5");
}

// The order of the bindings is the file format and the reader repeats it; the two switches come
// last, unlike in the class.
void CGraphRt::Serialize(CSLArchiveWriter& archive) {
  CGraphOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  for (const CLarkBinding* binding : {&m_bindXPoint, &m_bindYPoint, &m_bindXMin, &m_bindYMin, &m_bindXMax, &m_bindYMax,
                                      &m_bindEnablePoint, &m_bindClearAllPoint})
    binding->Serialize(archive);
}

void CGraphRt::Serialize(CSLArchiveReader& archive) {
  CGraphOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  // Records below version 2, negative values included, hold loose kinds and strings in place of
  // serialized bindings.
  if (version < 2) return ReadOldBindings(archive, version);
  for (CLarkBinding* binding : {&m_bindXPoint, &m_bindYPoint, &m_bindXMin, &m_bindYMin, &m_bindXMax, &m_bindYMax,
                                &m_bindEnablePoint, &m_bindClearAllPoint})
    binding->Serialize(archive);
}

void CGraphRt::ReadOldBindings(CSLArchiveReader& archive, int version) {
  CLarkBinding* six[] = {&m_bindXPoint, &m_bindYPoint, &m_bindXMin, &m_bindYMin, &m_bindXMax, &m_bindYMax};
  // The record has all six kinds first and then the six strings, so the kinds wait here for their
  // texts.
  PVInt32 kinds[6];
  for (PVInt32& kind : kinds) kind = PVInt32(archive.ReadUInt32());
  for (int i = 0; i < 6; ++i) six[i]->SetConstant(kinds[i], archive.ReadString8().c_str());
  // A switch's old kind: not 0 reads the variable, else the constant given.
  const auto readSwitch = [&archive](CLarkBinding& binding, const char* constant) {
    const PVInt32 kind = PVInt32(archive.ReadUInt32());
    binding.SetConstant(kind, kind != 0 ? "$" : constant);
  };
  // Version 1 holds both switches and version 0 just the enabling one; a negative version has that
  // one's kind behind a marker. A switch that is not in the record keeps the binding it had.
  if (version >= 0) {
    readSwitch(m_bindEnablePoint, "1");
    if (version == 1) readSwitch(m_bindClearAllPoint, "0");
  } else if (LarkReadMarker(archive, kLarkArchiveMarker)) {
    m_bindEnablePoint.SetConstant(PVInt32(archive.ReadUInt32()), "$");
  }
}

void CGraphRt::CopyFrom(const CLarkBaseOb& base) {
  CGraphOb::CopyFrom(base);
  // Another kind of graph still gives its base part; the bindings here then stay as they were.
  const auto* other = dynamic_cast<const CGraphRt*>(&base);
  if (!other) return;
  m_bindEnablePoint = other->m_bindEnablePoint;
  m_bindClearAllPoint = other->m_bindClearAllPoint;
  m_bindXPoint = other->m_bindXPoint;
  m_bindYPoint = other->m_bindYPoint;
  m_bindXMin = other->m_bindXMin;
  m_bindYMin = other->m_bindYMin;
  m_bindXMax = other->m_bindXMax;
  m_bindYMax = other->m_bindYMax;
}

std::unique_ptr<CPropOb> CGraphRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (id == kPropXDivisions) return std::make_unique<CPropInt>(id, &m_nXDivisions);
  if (id == kPropYDivisions) return std::make_unique<CPropInt>(id, &m_nYDivisions);
  // The list is local, but its entries point to bindings that belong to the object, so the item
  // does not depend on the list. The two switches are listed as longs, fail the kind test and go
  // on to the base.
  CLarkBindingList bindings;
  GetBindings(bindings);
  for (const LarkBindingEntry& entry : bindings) {
    if (entry.id != id || entry.kind != kDoubleValue) continue;
    auto item = std::make_unique<CPropBasic>(id, entry.binding, kLarkDropList, kLarkPropBinding, this);
    item->m_nScriptKind = kDoubleValue;
    return item;
  }
  return CGraphOb::CreatePropItem(id, fill);
}

void CGraphRt::BuildPropList(CPropList& list, bool fill) {
  CGraphOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropXDivisions, kPropYDivisions, kIdEnablePoint, kIdClearAllPoint, kIdXPoint, kIdYPoint, kIdXMin,
                      kIdYMin, kIdXMax, kIdYMax})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

// The kind given here also decides in CreatePropItem which bindings get a drop-down item.
void CGraphRt::GetBindings(CLarkBindingList& list) {
  CGraphOb::GetBindings(list);
  list.push_back({&m_bindXPoint, kIdXPoint, kDoubleValue});
  list.push_back({&m_bindYPoint, kIdYPoint, kDoubleValue});
  list.push_back({&m_bindXMin, kIdXMin, kDoubleValue});
  list.push_back({&m_bindYMin, kIdYMin, kDoubleValue});
  list.push_back({&m_bindXMax, kIdXMax, kDoubleValue});
  list.push_back({&m_bindYMax, kIdYMax, kDoubleValue});
  list.push_back({&m_bindEnablePoint, kIdEnablePoint, kLongValue});
  list.push_back({&m_bindClearAllPoint, kIdClearAllPoint, kLongValue});
}

void CGraphRt::ResolveBindings() {
  CGraphOb::ResolveBindings();
  m_bindXPoint.Resolve(this, kIdXPoint, 0);
  m_bindYPoint.Resolve(this, kIdYPoint, 0);
  m_bindXMin.Resolve(this, kIdXMin, 0);
  m_bindYMin.Resolve(this, kIdYMin, 0);
  m_bindXMax.Resolve(this, kIdXMax, 0);
  m_bindYMax.Resolve(this, kIdYMax, 0);
  m_bindEnablePoint.Resolve(this, kIdEnablePoint, 0);
  m_bindClearAllPoint.Resolve(this, kIdClearAllPoint, 0);
}

void CGraphRt::ReleaseBindings(bool release) {
  if (release)
    for (CLarkBinding* binding : {&m_bindXPoint, &m_bindYPoint, &m_bindXMin, &m_bindYMin, &m_bindXMax, &m_bindYMax,
                                  &m_bindEnablePoint, &m_bindClearAllPoint})
      binding->Reset();
  CGraphOb::ReleaseBindings(release);
}

// Exchanges the range bindings instead of copying them, so this object changes too. The doubles on
// either side follow when that object next pumps. Points and the other four bindings stay where
// they are.
int CGraphRt::CopyDataTo(CLarkBaseOb* base) {
  auto* other = dynamic_cast<CGraphRt*>(base);
  if (!other) return 0;
  std::swap(m_bindXMin, other->m_bindXMin);
  std::swap(m_bindXMax, other->m_bindXMax);
  std::swap(m_bindYMin, other->m_bindYMin);
  std::swap(m_bindYMax, other->m_bindYMax);
  return 1;
}

bool CGraphRt::TakeRanges() {
  const double xMin = m_bindXMin.GetDouble(0), yMin = m_bindYMin.GetDouble(0);
  const double xMax = m_bindXMax.GetDouble(0), yMax = m_bindYMax.GetDouble(0);
  // Exact comparison is enough: the doubles were read from the same bindings, and any difference
  // has to redraw the axes.
  if (xMin == m_dXMin && yMin == m_dYMin && xMax == m_dXMax && yMax == m_dYMax) return false;
  m_dXMin = xMin, m_dYMin = yMin, m_dXMax = xMax, m_dYMax = yMax;
  return true;
}

// With ranges 0 to 1 and -0.5 to 0.5 the limit is 0.01 each way: after (0.5, 0.1), the point
// (0.505, 0.105) is dropped, but (0.505, 0.2) is kept because y moved enough. The y range is not
// tested here; a point beyond it joins the series and DrawPoint leaves it out.
bool CGraphRt::AcceptPoint(const LarkGraphPoint& point, bool& clear) const {
  const bool inRange = point.x >= m_dXMin && point.x <= m_dXMax;
  if (Points().size() >= 2) {
    // A graph without a view counts as live. When not live, a point outside the x range is dropped
    // without clearing the series.
    const bool live = !m_pView || m_pView->IsLiveDrawing();
    if (!live || inRange) {
      // Closer to the last point than a hundredth of both ranges: the same point again.
      const LarkGraphPoint& last = Points().back();
      if (std::fabs(point.x - last.x) < (m_dXMax - m_dXMin) / 100 && std::fabs(point.y - last.y) < (m_dYMax - m_dYMin) / 100)
        return false;
    } else {
      clear = true;  // the series ran past its x range
    }
  }
  return inRange;
}

// The ranges come first because AcceptPoint judges by them. Without pump, they are all that is
// taken, besides the event.
bool CGraphRt::PumpData(bool pump) {
  FirePumpData();
  bool redraw = TakeRanges();
  // A locked view holds back the clearing. After a clear the cycle goes on, so the current point
  // can start the new series.
  if (pump && !(m_pView && m_pView->IsUpdateLocked()) && m_bindClearAllPoint.GetLong(0) != 0) {
    ClearPoints();
    redraw = true;
  }
  if (!pump || m_bindEnablePoint.GetLong(0) == 0) return redraw;
  const LarkGraphPoint point{m_bindXPoint.GetDouble(0), m_bindYPoint.GetDouble(0)};
  bool clear = false;
  const bool accepted = AcceptPoint(point, clear);
  // The point that sets clear lies outside the x range and is itself refused; the series restarts
  // with a later point inside it.
  if (clear) {
    ClearPoints();
    redraw = true;
  }
  if (!accepted) return redraw;
  AddPoint(point);
  // Has to follow AddPoint, since DrawNewPoint expects the point at the end of the series.
  if (m_pView && m_pView->IsLiveDrawing()) DrawNewPoint(point);
  return redraw;
}

// The text form keeps six decimals, so 0.1234567 becomes 0.123457.
void CGraphRt::SetRangeConstant(CLarkBinding& binding, double value) {
  setConstant(binding, LarkGraphPrinted(value).c_str());
  Update(true, 0);
}

void CGraphRt::BuildHotSpots() {
  // Emptied first, or each rebuild would add another zoom spot.
  m_hotSpots.DeleteAll();
  // Zooming writes constants into both limits, which would cut a limit off from its variable;
  // hence no button unless both are constants.
  if (isConstant(m_bindYMin) && isConstant(m_bindYMax))
    m_hotSpots.Add(std::make_unique<CHotSpotOb>(kZoomSpot, kBottomLeft, 0, 0, kLarkMsgLeftDown, this));
  CGraphOb::BuildHotSpots();
}

int CGraphRt::OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int /*x*/, int y, int message) {
  if (id != kZoomSpot || message != kLarkMsgLeftDown) return 0;
  LarkRect button = spot.GetSpotRect();
  if (button.IsEmpty()) {  // no picture: the button's place as the picture would have it
    const LarkRect rect = GetDrawRect(nullptr);
    button = {rect.left, rect.bottom - kZoomSpotHeight, rect.left + kZoomSpotHeight, rect.bottom};
  }
  // For a button from 100 to 115 the halves meet at 107: 106 zooms in and 107 zooms out.
  const int steps = y < button.top + button.Height() / 2 ? -1 : 1;  // upper half: zoom in
  m_dYMax = LarkNiceStep(m_dYMax, steps);
  setConstant(m_bindYMax, LarkGraphRangeText(m_dYMax).c_str());
  // A minimum of 0 stays the base line and only the maximum moves.
  if (m_dYMin != 0) {
    m_dYMin = LarkNiceStep(m_dYMin, steps);
    // The binding is changed along with the double; otherwise the next TakeRanges would undo the
    // zoom.
    setConstant(m_bindYMin, LarkGraphRangeText(m_dYMin).c_str());
  }
  Update(false, 1);
  return 1;
}
