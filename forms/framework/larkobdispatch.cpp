// The script interface of form objects.
#include "forms/framework/larkdispargs.h"
#include "forms/framework/larkob.h"

#include <cmath>

namespace {

// Connects the script names and dispatch ids of a form object with the handlers that serve them,
// and gives the table out through DispatchMap. The handlers share one signature: they cast the
// target back to the object, turn arguments into plain values or pack the answer into the result,
// and report trouble as an HRESULT. The numeric puts convert first and touch the object only when
// that succeeded, so a bad argument leaves it as it was. The cast is unchecked, so the table may
// be served only for targets that really are form objects.
CLarkOb& ob(CSLCmdTarget& self) { return static_cast<CLarkOb&>(self); }

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kMethod = DISPATCH_METHOD;

// Backs both OnUpdate and OnUpdateResize, so the two script calls do the same: an update with the
// bounds recalculated and, as the hint is 0, without OnUpdateHint.
HRESULT update(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  ob(self).Update(true, 0);
  return S_OK;
}

// Both offsets are converted before anything moves, so a failing second argument does not leave
// the object shifted by the first.
HRESULT move(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG dx = 0, dy = 0;
  HRESULT hr = LarkToLong(LarkArgument(params, 0), dx);
  if (SUCCEEDED(hr)) hr = LarkToLong(LarkArgument(params, 1), dy);
  if (SUCCEEDED(hr)) ob(self).MoveBy(dx, dy);
  return hr;
}

// The edges by the string ids of their names: Left, Right, Top, Bottom.
template <PVUInt32 Edge>
HRESULT getEdge(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  LarkRect rect;
  ob(self).GetRect(rect);
  // The order follows the string ids and not the usual left, top, right, bottom: getEdge<27138>
  // reads values[2], which is the top. An Edge outside 27136 to 27139 would index past the array.
  const PVInt32 values[] = {rect.left, rect.right, rect.top, rect.bottom};
  return LarkGiveLong(result, values[Edge - 27136]);
}

// Hands the string id itself on to SetEdge, so that method and the map must agree on the same four
// ids.
template <PVUInt32 Edge>
HRESULT putEdge(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) ob(self).SetEdge(Edge, value);
  return hr;
}

HRESULT getEnable(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveLong(result, ob(self).IsEnabled()); }

HRESULT putEnable(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) ob(self).SetEnable(value);
  return hr;
}

HRESULT getVisible(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, ob(self).IsVisible());
}

HRESULT putVisible(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) ob(self).SetVisible(value);
  return hr;
}

// A member property; After runs when a put changed it.
template <auto Member, void (*After)(CLarkOb&) = nullptr>
HRESULT getLong(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, ob(self).*Member);
}

// One template serves the plain number members; the map picks the member and, where a change must
// show at once, the After hook.
template <auto Member, void (*After)(CLarkOb&) = nullptr>
HRESULT putLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (FAILED(hr)) return hr;
  // The comparison has to come before the assignment, as it needs the old value. Putting the
  // colour an object already has therefore redraws nothing.
  const bool changed = ob(self).*Member != value;
  ob(self).*Member = value;
  // Instances without a hook, such as CursorPointer, GroupID and LayerID, compile to a bare store;
  // a script that changes them gets no redraw from here.
  if constexpr (After != nullptr)
    if (changed) After(ob(self));
  return S_OK;
}

// The hook of BackColor and ForeColor. It asks for a recalculating update, so the bounds are
// worked out again along with the redraw.
void redraw(CLarkOb& object) { object.Update(true, 0); }

HRESULT getToolTip(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, ob(self).m_strToolTipText);
}

HRESULT putToolTip(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  return LarkTakeText(params, ob(self).m_strToolTipText);
}

HRESULT getFont(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, ob(self).m_font.ToText());
}

// The text is read into a local first, so a failed conversion does not reach the font. Text that
// the font cannot parse is answered as a type mismatch, and the appearance is refreshed only after
// the font took it.
HRESULT putFont(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  HRESULT hr = LarkTakeText(params, text);
  if (FAILED(hr)) return hr;
  if (!ob(self).m_font.FromText(text)) return DISP_E_TYPEMISMATCH;
  ob(self).RefreshAppearance();
  return S_OK;
}

HRESULT getLayerName(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, ob(self).GetLayerName());
}

HRESULT getTag(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveVariant(result, ob(self).GetTag().Get());
}

// SetTag takes the value by reference, so a call that brings no value has to be turned away before
// the pointer is dereferenced.
HRESULT putTag(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const VARIANT* value = LarkPutValue(params);
  if (!value) return DISP_E_BADPARAMCOUNT;
  ob(self).SetTag(*value);
  return S_OK;
}

// An object without geometry reads as 0.0; asking for the angle does not create one.
HRESULT getAngle(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  const CLarkObGeometry* geometry = ob(self).GetGeometry();
  return LarkGiveDouble(result, geometry ? geometry->m_dAngle : 0.0);
}

HRESULT putAngle(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  double angle = 0;
  const HRESULT hr = LarkToDouble(LarkPutValue(params), angle);
  if (FAILED(hr)) return hr;
  // No turn by a value that is not a number: the outline would be lost.
  if (!std::isfinite(angle)) return E_INVALIDARG;
  // The recalculating update has to follow the new angle, since it rebuilds the turned outline and
  // the bounds that drawing and hit testing use.
  ob(self).SetRotation(angle);
  ob(self).Update(true, 0);
  return S_OK;
}

HRESULT runInitialize(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  ob(self).RunInitialize();
  return S_OK;
}

HRESULT getXPath(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveText(result, ob(self).GetXPath()); }

HRESULT putXPath(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) { return LarkTakeText(params, ob(self).m_strXPath); }

HRESULT getXmlValue(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveVariant(result, ob(self).GetXmlValue().Get());
}

HRESULT putXmlValue(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const VARIANT* value = LarkPutValue(params);
  if (!value) return DISP_E_BADPARAMCOUNT;
  ob(self).SetXmlValue(*value);
  return S_OK;
}

// A property has one row for reading and one for writing under the same name and id; LayerName has
// no kPut row and is read-only to scripts. The string of Move holds one type byte per argument, 3
// being VT_I4, so it takes two longs. The dispatch ids run Left, Top, Right, Bottom but the string
// ids do not: Top, 1285, goes with 27138 and Right, 1286, with 27137. The negative ids are the
// standard ones of OLE controls.
constexpr SLDispatchMember kObMap[] = {
    {u"Code", kLarkDispCode, kGet, &LarkGetCode},
    {u"Code", kLarkDispCode, kPut, &LarkPutCode},
    {u"OnUpdateResize", 1281, kMethod, &update},
    {u"OnUpdate", 1282, kMethod, &update},
    {u"Move", 1283, kMethod, &move, VT_EMPTY, "\x03\x03"},
    {u"Left", 1284, kGet, &getEdge<27136>, VT_I4},
    {u"Left", 1284, kPut, &putEdge<27136>, VT_I4},
    {u"Top", 1285, kGet, &getEdge<27138>, VT_I4},
    {u"Top", 1285, kPut, &putEdge<27138>, VT_I4},
    {u"Right", 1286, kGet, &getEdge<27137>, VT_I4},
    {u"Right", 1286, kPut, &putEdge<27137>, VT_I4},
    {u"Bottom", 1287, kGet, &getEdge<27139>, VT_I4},
    {u"Bottom", 1287, kPut, &putEdge<27139>, VT_I4},
    {u"Enable", -514, kGet, &getEnable},
    {u"Enable", -514, kPut, &putEnable},
    {u"Visible", 1288, kGet, &getVisible},
    {u"Visible", 1288, kPut, &putVisible},
    {u"CursorPointer", 1289, kGet, &getLong<&CLarkOb::m_nCursorPointer>},
    {u"CursorPointer", 1289, kPut, &putLong<&CLarkOb::m_nCursorPointer>},
    {u"ToolTipText", 1291, kGet, &getToolTip, VT_BSTR},
    {u"ToolTipText", 1291, kPut, &putToolTip, VT_BSTR},
    {u"BackColor", -501, kGet, &getLong<&CLarkOb::m_clrBack>},
    {u"BackColor", -501, kPut, &putLong<&CLarkOb::m_clrBack, &redraw>},
    {u"ForeColor", -513, kGet, &getLong<&CLarkOb::m_clrFore>},
    {u"ForeColor", -513, kPut, &putLong<&CLarkOb::m_clrFore, &redraw>},
    {u"Font", -512, kGet, &getFont},
    {u"Font", -512, kPut, &putFont},
    {u"LayerName", 1292, kGet, &getLayerName},
    {u"RunInitialize", 1293, kMethod, &runInitialize},
    {u"Tag", 1295, kGet, &getTag},
    {u"Tag", 1295, kPut, &putTag},
    {u"RotateAngle", 1296, kGet, &getAngle},
    {u"RotateAngle", 1296, kPut, &putAngle},
    {u"GroupID", 1309, kGet, &getLong<&CLarkOb::m_nGroupID>},
    {u"GroupID", 1309, kPut, &putLong<&CLarkOb::m_nGroupID>},
    {u"LayerID", 1310, kGet, &getLong<&CLarkOb::m_nLayerID>},
    {u"LayerID", 1310, kPut, &putLong<&CLarkOb::m_nLayerID>},
    {u"XPath", 1551, kGet, &getXPath},
    {u"XPath", 1551, kPut, &putXPath},
    {u"XmlValue", 1056, kGet, &getXmlValue},
    {u"XmlValue", 1056, kPut, &putXmlValue},
    {u"XmlNodeRules", 1057, kGet, &getLong<&CLarkOb::m_nXmlNodeRules>},
    {u"XmlNodeRules", 1057, kPut, &putLong<&CLarkOb::m_nXmlNodeRules>},
};

}  // namespace

// The span refers to a constant table with static lifetime, so it stays valid after the object is
// gone.
std::span<const SLDispatchMember> CLarkOb::DispatchMap() const { return kObMap; }
