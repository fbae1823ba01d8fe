// The script interface of "TheView".
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkview.h"
#include "forms/framework/viewobs/larkviewob.h"

namespace {

using V = CLarkViewOb;

V& vo(CSLCmdTarget& self) { return static_cast<V&>(self); }

void onUpdate(V& v) { v.OnUpdate(); }
void guiEvent(V& v) {
  if (v.GetView()) v.GetView()->ProcessGUIEvent(0);
}
void record(V& v) {
  if (v.GetView()) v.GetView()->RecordChanges(true);
}
void cancel(V& v) { v.EndForm(false); }
void ok(V& v) { v.EndForm(true); }
void runInitialize(V& v) { v.RunEvent(V::kInitialize); }
void runTerminate(V& v) { v.RunEvent(V::kTerminate); }
void runClick(V& v) { v.RunEvent(V::kClick); }

HRESULT isFormOpen(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::string name;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), name);
  if (FAILED(hr)) return hr;
  if (result) {
    result->vt = VT_BOOL;
    result->boolVal = vo(self).FormFind(name) ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT formFind(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::string name;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), name);
  if (FAILED(hr)) return hr;
  CLarkViewOb* found = vo(self).FormFind(name);
  if (result) {
    result->vt = VT_DISPATCH;
    result->pdispVal = found;
    if (found) found->AddRef();
  }
  return S_OK;
}

HRESULT openDoc(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string path;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), path);
  if (SUCCEEDED(hr)) vo(self).OpenDoc(path);
  return hr;
}

HRESULT getFont(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveText(result, vo(self).m_font.ToText()); }

HRESULT putFont(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  const HRESULT hr = LarkTakeText(params, text);
  if (FAILED(hr)) return hr;
  if (!vo(self).m_font.FromText(text)) return DISP_E_TYPEMISMATCH;
  vo(self).OnUpdate();
  return S_OK;
}

HRESULT getLayer(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  std::string name;
  const HRESULT hr = LarkToText(LarkArgument(params, 0), name);
  if (FAILED(hr)) return hr;
  if (result) {
    result->vt = VT_BOOL;
    result->boolVal = vo(self).GetLayer(name) ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT putLayer(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string name;
  LONG value = 0;
  HRESULT hr = LarkToText(LarkArgument(params, 0), name);
  if (SUCCEEDED(hr)) hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) vo(self).PutLayer(name, value);
  return hr;
}

HRESULT getTag(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveVariant(result, vo(self).GetTag().Get());
}

HRESULT putTag(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const VARIANT* value = LarkPutValue(params);
  if (!value) return DISP_E_BADPARAMCOUNT;
  vo(self).SetTag(*value);
  return S_OK;
}

HRESULT putFormToDoc(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const VARIANT* node = LarkArgument(params, 0);
  if (!node || node->vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
  vo(self).FirePutFormToDoc(node->pdispVal);
  return S_OK;
}

HRESULT putDocToForm(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  const VARIANT* node = LarkArgument(params, 0);
  if (!node || node->vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
  vo(self).FirePutDocToForm(node->pdispVal);
  return S_OK;
}

HRESULT getMappingEnabled(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, vo(self).GetMappingEnabled());
}

constexpr SLDispatchMember kViewMap[] = {
    {u"Code", kLarkDispCode, kLarkGet, &LarkGetCode},
    {u"Code", kLarkDispCode, kLarkPut, &LarkPutCode},
    {u"IsFormOpen", 1281, kLarkMethod, &isFormOpen},
    {u"FormFind", 1282, kLarkMethod, &formFind},
    {u"OnUpdateResize", 1283, kLarkMethod, &LarkCallMethod<V, &onUpdate>},
    {u"OnUpdate", 1284, kLarkMethod, &LarkCallMethod<V, &onUpdate>},
    {u"OpenDoc", 1289, kLarkMethod, &openDoc},
    {u"Font", -512, kLarkGet, &getFont},
    {u"Font", -512, kLarkPut, &putFont},
    {u"PrintScale", 1292, kLarkGet, &LarkGetMemberDouble<V, &V::m_dPrintScale>},
    {u"PrintScale", 1292, kLarkPut, &LarkPutMemberDouble<V, &V::m_dPrintScale>},
    {u"CursorPointer", 1293, kLarkGet, &LarkGetMemberLong<V, &V::m_nCursorPointer>},
    {u"CursorPointer", 1293, kLarkPut, &LarkPutMemberLong<V, &V::m_nCursorPointer>},
    {u"Color", -501, kLarkGet, &LarkGetMemberLong<V, &V::m_clrBack>},
    {u"Color", -501, kLarkPut, &LarkPutMemberLong<V, &V::m_clrBack, &onUpdate>},
    {u"ScrollBars", 1295, kLarkGet, &LarkGetMemberLong<V, &V::m_nScrollBars>},
    {u"ScrollBars", 1295, kLarkPut, &LarkPutMemberLong<V, &V::m_nScrollBars, &onUpdate>},
    {u"ScrollWidth", 1296, kLarkGet, &LarkGetMemberLong<V, &V::m_nScrollWidth>},
    {u"ScrollWidth", 1296, kLarkPut, &LarkPutMemberLong<V, &V::m_nScrollWidth, &onUpdate>},
    {u"ScrollHeight", 1297, kLarkGet, &LarkGetMemberLong<V, &V::m_nScrollHeight>},
    {u"ScrollHeight", 1297, kLarkPut, &LarkPutMemberLong<V, &V::m_nScrollHeight, &onUpdate>},
    {u"ToolTipText", 1298, kLarkGet, &LarkGetMemberText<V, &V::m_strToolTipText>},
    {u"ToolTipText", 1298, kLarkPut, &LarkPutMemberText<V, &V::m_strToolTipText>},
    {u"Layer", 1299, kLarkGet, &getLayer},
    {u"Layer", 1299, kLarkPut, &putLayer},
    {u"Tag", 1303, kLarkGet, &getTag},
    {u"Tag", 1303, kLarkPut, &putTag},
    {u"OnQftPutFormToDoc", 1304, kLarkMethod, &putFormToDoc},
    {u"OnQftPutDocToForm", 1305, kLarkMethod, &putDocToForm},
    {u"MappingEnabled", 1307, kLarkGet, &getMappingEnabled},
    {u"MappingEnabled", 1307, kLarkPut, &LarkPutMemberLong<V, &V::m_nMappingEnabled>},
    {u"GUIEvent", 1286, kLarkMethod, &LarkCallMethod<V, &guiEvent>},
    {u"Record", 1287, kLarkMethod, &LarkCallMethod<V, &record>},
    {u"Cancel", 1288, kLarkMethod, &LarkCallMethod<V, &cancel>},
    {u"AutoRecord", 1290, kLarkGet, &LarkGetMemberLong<V, &V::m_nAutoRecord>},
    {u"AutoRecord", 1290, kLarkPut, &LarkPutMemberLong<V, &V::m_nAutoRecord>},
    {u"ReportLock", 1291, kLarkGet, &LarkGetMemberLong<V, &V::m_nReportLock>},
    {u"ReportLock", 1291, kLarkPut, &LarkPutMemberLong<V, &V::m_nReportLock>},
    {u"RunInitialize", 1300, kLarkMethod, &LarkCallMethod<V, &runInitialize>},
    {u"RunTerminate", 1301, kLarkMethod, &LarkCallMethod<V, &runTerminate>},
    {u"RunClick", 1302, kLarkMethod, &LarkCallMethod<V, &runClick>},
    {u"Ok", 1308, kLarkMethod, &LarkCallMethod<V, &ok>},
};

}  // namespace

std::span<const SLDispatchMember> CLarkViewOb::DispatchMap() const { return kViewMap; }
